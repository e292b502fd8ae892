#pragma once
#include "platform/sdk/Social.hpp"

namespace platform {

class Log;

// The social SDK of an offline game: it initialises at once, writes the activation it would
// report to the log, and never hides the game.
class LocalSocial : public Social {
  public:
    explicit LocalSocial(Log& log) : log_(log) {}
    bool isInitialized() const override { return initialized_; }
    void init(std::function<void()> onInitialized,
              std::function<void(bool gameShown)> onHideGame) override;
    void activateApp() override;

  private:
    Log& log_;
    bool initialized_ = false;
};

}  // namespace platform
