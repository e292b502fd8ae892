#include "progress/PlayerScript.hpp"

#include "platform/core/Singleton.hpp"

namespace plumtrel {

PlayerScript* PlayerScript::instance = nullptr;

void PlayerScript::changeWorld() {}

void PlayerScript::created() {
    platform::claimInstance(instance, *this);
}

void PlayerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
