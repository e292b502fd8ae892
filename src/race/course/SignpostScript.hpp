#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// A signpost that mounts the sign objects (tagged "Sign") that reach its trigger volume,
// dropping the sign it carried.
class SignpostScript : public platform::Behaviour<SignpostScript> {
  public:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace plumtrel
