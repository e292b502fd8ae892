#pragma once

namespace platform {

// A game-services SDK (leaderboards, achievements): its platform is activated at start.
class GameServices {
  public:
    virtual ~GameServices() = default;
    virtual void activate() = 0;
};

}  // namespace platform
