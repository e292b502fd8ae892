#pragma once
#include <functional>  // Required for: std::function

namespace platform {

// A social SDK: initialised once, then told that the app was activated. While it shows its
// own screens it may hide the game, and says so through onHideGame (true: the game is shown).
class Social {
  public:
    virtual ~Social() = default;
    virtual bool isInitialized() const = 0;
    virtual void init(std::function<void()> onInitialized,
                      std::function<void(bool gameShown)> onHideGame) = 0;
    virtual void activateApp() = 0;
};

}  // namespace platform
