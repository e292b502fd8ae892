#include "commands/TutorialManagerScript.hpp"

#include "platform/core/Singleton.hpp"

namespace plumtrel {

TutorialManagerScript* TutorialManagerScript::instance = nullptr;

void TutorialManagerScript::stopMovingFinger() {}
platform::Sequence TutorialManagerScript::showGameElements() {
    co_return;
}
platform::Sequence TutorialManagerScript::threeAtLeast() {
    co_return;
}
platform::Sequence TutorialManagerScript::tryAgain() {
    co_return;
}
void TutorialManagerScript::zoom() {}

void TutorialManagerScript::created() {
    platform::claimInstance(instance, *this);
}

void TutorialManagerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
