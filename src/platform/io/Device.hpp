#pragma once

namespace platform {

// A pulse of the phone's vibration motor.
enum class Buzz {
    accepted,  // one short pulse: a word was taken
    refused,   // two short pulses: a word was turned down
};

// What the phone around the game offers besides the screen and the sound: its vibration motor
// and keeping its screen on. This base does nothing, as on the desktop and in the headless
// game; the page's backend (src/platform/web/) asks the browser.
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

  protected:
    virtual void screenAwakeChanged(bool) {}

  private:
    bool screenAwake_ = false;
};

}  // namespace platform
