#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// A trigger volume just behind the bird: removes the scenery that has been passed and asks
// for the next batch when the spawn marker reaches it.
class EndzoneScript : public platform::Behaviour<EndzoneScript> {
  public:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace plumtrel
