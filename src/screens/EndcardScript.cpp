#include "screens/EndcardScript.hpp"

#include "platform/core/Singleton.hpp"

namespace plumtrel {

EndcardScript* EndcardScript::instance = nullptr;

void EndcardScript::showEndcard() {}
void EndcardScript::nextLevel() {}

void EndcardScript::created() {
    platform::claimInstance(instance, *this);
}

void EndcardScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
