#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A pulse of the phone's vibration motor.
enum class Buzz {
    accepted,  // one short pulse: a word was taken
    refused,   // two short pulses: a word was turned down
};

// What the phone around the game offers besides the screen and the sound: its vibration motor,
// keeping its screen on, the system's wish for less motion and the screen reader. This base
// does nothing, as on the desktop and in the headless game, except remember what it was asked
// to announce (for tests); the page's backend (src/platform/web/) asks the browser.
class Device {
  public:
    virtual ~Device() = default;

    virtual void vibrate(Buzz) {}
    // Keeps the screen on while `awake` (a level plays); may be called every frame, the
    // backend hears of changes only.
    void keepScreenAwake(bool awake) {
        if (awake == screenAwake_)
            return;
        screenAwake_ = awake;
        screenAwakeChanged(awake);
    }

    // The system's answer to "prefers less motion" (the browser's prefers-reduced-motion).
    virtual bool prefersReducedMotion() const { return false; }
    // Says `text` to a screen reader, if one listens. The last few stay readable here.
    void announce(std::string_view text) {
        if (announced_.size() == kAnnouncementsKept)
            announced_.erase(announced_.begin());
        announced_.emplace_back(text);
        announced(text);
    }
    const std::vector<std::string>& announcements() const { return announced_; }

  protected:
    virtual void screenAwakeChanged(bool) {}
    virtual void announced(std::string_view) {}

  private:
    static constexpr std::size_t kAnnouncementsKept = 16;
    bool screenAwake_ = false;
    std::vector<std::string> announced_;  // the latest announcements, oldest first
};

}  // namespace platform
