/*
 * Starts the end of a level: showEndcard fades out through the animation manager, starts the
 * screens' finishLevel sequence and then turns off the letters.
 */
#include "screens/EndcardScript.hpp"

#include "board/Master.hpp"
#include "platform/core/Singleton.hpp"
#include "race/AnimationManagerScript.hpp"
#include "screens/UIManagerScript.hpp"

namespace plumtrel {

EndcardScript* EndcardScript::instance = nullptr;

// The three singletons are tested separately, so the absence of one does not stop the other steps.
void EndcardScript::showEndcard() {
    if (AnimationManagerScript::instance != nullptr)
        AnimationManagerScript::instance->fadeOut();
    if (UIManagerScript* screens = UIManagerScript::instance) {
        screens->startSequence(screens->finishLevel());
    }
    if (Master::master != nullptr)
        Master::master->turnOffLetters();
}
void EndcardScript::nextLevel() {}

void EndcardScript::created() {
    platform::claimInstance(instance, *this);
}

void EndcardScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
