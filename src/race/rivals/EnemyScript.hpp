#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace plumtrel {

// A rival bird with its own physics body: cruises at a speed with some random spread and
// flaps forward every few seconds. Nothing moves it during a run; the development keys G
// (start) and H (stop) fly it.
class EnemyScript : public platform::Behaviour<EnemyScript> {
  public:
    bool stopAll = false;  // a running flight stops the bird at its next step

    platform::Sequence startMoving(float baseSpeed, int burstAmount, int cooldown);
    void birdBoost(int boostSpeed);
    void stopMovingBird();

    void update() override;
};

}  // namespace plumtrel
