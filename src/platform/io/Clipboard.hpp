#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where a text the player shares goes: the system clipboard in the desktop window
// (src/platform/desktop/), the browser's share sheet or, without one, its clipboard on the
// page (src/platform/web/).
class Clipboard {
  public:
    enum class Way {
        Copied,     // the text is on the clipboard
        ShareSheet  // the browser's share sheet was asked to show it
    };
    virtual ~Clipboard() = default;
    virtual Way share(std::string_view text) = 0;
};

// The headless game's and the tests' clipboard: it keeps every text it is given.
class RecordingClipboard : public Clipboard {
  public:
    Way share(std::string_view text) override {
        texts_.emplace_back(text);
        return Way::Copied;
    }
    const std::vector<std::string>& texts() const { return texts_; }

  private:
    std::vector<std::string> texts_;  // every text shared, oldest first
};

}  // namespace platform
