#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class Log;

// Opens an outside link in the system browser. Only https:// addresses configured at start-up
// may be opened, and they are handed over as they are (the desktop spawns its opener without a
// shell, the page opens a tab), so nothing from outside can turn a link into a command.
class LinkOpener {
  public:
    explicit LinkOpener(Log& log);

    // Only https:// addresses are taken; any other is refused and logged.
    void allow(std::string url);
    // Returns false (and logs) for an address that was not allowed or could not be opened.
    bool open(std::string_view url);
    // Links are no longer opened: each is written to the log as "would open <address>" (the
    // headless game and the tests).
    void recordInsteadOfOpening();
    // Replaces the way links are opened (the web build opens a tab; tests record the call).
    void setLauncher(std::function<bool(const std::string&)> launcher) {
        launcher_ = std::move(launcher);
    }

  private:
    Log& log_;                                          // refusals and failures
    std::set<std::string, std::less<>> allowed_;        // the configured addresses
    std::function<bool(const std::string&)> launcher_;  // how a link is opened
};

}  // namespace platform
