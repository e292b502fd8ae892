#pragma once
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/Sequence.hpp"

namespace plumtrel {

// Sits on the goal copy (tagged "Goal") and on checkpoints (tagged "Checkpoint"). At the goal
// the bird's collider is switched off; the finish itself is found by the flight from the
// distance. Offers the goal's own finish sequence to the scene.
class GoalScript : public platform::Behaviour<GoalScript> {
  public:
    void fadeOut();
    platform::Sequence fadeOutSequence();
    void resetTiles();

    // Engine hooks.
    void onTriggerEnter(platform::Collider& other) override;
    bool receive(std::string_view message) override;
};

}  // namespace plumtrel
