#pragma once
#include "platform/io/Device.hpp"

namespace platform {

// The phone through the browser: navigator.vibrate for the buzzes and a screen wake lock
// (navigator.wakeLock) while a level plays, asked for again when the page comes back into
// view, since the browser lets it go whenever the page is hidden. A browser without either
// simply has none.
class BrowserDevice : public Device {
  public:
    void vibrate(Buzz buzz) override;

  protected:
    void screenAwakeChanged(bool awake) override;
};

}  // namespace platform
