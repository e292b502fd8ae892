#pragma once
#include "platform/sdk/GameServices.hpp"

namespace platform {

class Log;

// Game services without a platform account: activation is written to the log and play goes
// on at once.
class LocalGameServices : public GameServices {
  public:
    explicit LocalGameServices(Log& log) : log_(log) {}
    void activate() override;

  private:
    Log& log_;
};

}  // namespace platform
