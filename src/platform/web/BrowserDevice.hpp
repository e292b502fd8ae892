#pragma once
#include "platform/io/Device.hpp"

namespace platform {

// The phone through the browser: navigator.vibrate for the buzzes and a screen wake lock
// (navigator.wakeLock) while a level plays, asked for again when the page comes back into
// view, since the browser lets it go whenever the page is hidden. A browser without either
// simply has none. The media query prefers-reduced-motion answers for less motion, and the
// page's polite live region carries what the game announces.
class BrowserDevice : public Device {
  public:
    void vibrate(Buzz buzz) override;
    bool prefersReducedMotion() const override;

  protected:
    void screenAwakeChanged(bool awake) override;
    // Writes into the page's live region (#live beside the canvas), which screen readers read.
    void announced(std::string_view text) override;
};

}  // namespace platform
