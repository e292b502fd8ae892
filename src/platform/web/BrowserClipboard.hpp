#pragma once
#include "platform/io/Clipboard.hpp"

namespace platform {

// The page's way to share: the browser's share sheet (navigator.share) where it has one, else
// its clipboard (navigator.clipboard.writeText). Both answer later; a refusal is logged to
// the console, and the game goes on either way.
class BrowserClipboard : public Clipboard {
  public:
    Way share(std::string_view text) override;
};

}  // namespace platform
