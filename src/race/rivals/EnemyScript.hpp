#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace plumtrel {

// A rival bird with its own physics body: cruises at a speed with some random spread and
// flaps forward every few seconds. The race keeper flies it during a run; the development
// keys G (start) and H (stop) fly it too.
class EnemyScript : public platform::Behaviour<EnemyScript> {
  public:
    static constexpr float kFlapDrag = 0.5f;   // the body's drag just after a flap
    static constexpr float kDragBleed = 0.1f;  // drag lost each second between flaps

    bool stopAll = false;  // a running flight stops the bird at its next step

    // A race: flaps every second, each push sized so that the bird speeds up evenly from
    // `startSpeed` to `endSpeed` over `seconds`, as a player's bird does with the multiplier,
    // then holds `endSpeed`.
    platform::Sequence flyRace(float startSpeed, float endSpeed, float seconds);

    platform::Sequence startMoving(float baseSpeed, int burstAmount, int cooldown);
    void birdBoost(int boostSpeed);
    void stopMovingBird();

    void update() override;
};

}  // namespace plumtrel
