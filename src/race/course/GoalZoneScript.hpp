#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// A trigger volume around the goal that keeps the goal's area free of scenery.
class GoalZoneScript : public platform::Behaviour<GoalZoneScript> {
  public:
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerStay(platform::Collider& other) override;

  private:
    void clear(platform::Collider& other);  // removes the scenery piece the collider belongs to
};

}  // namespace plumtrel
