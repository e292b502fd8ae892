#include "progress/PlayerScript.hpp"

#include "platform/core/Singleton.hpp"
#include "race/LevelManagerScript.hpp"

namespace plumtrel {

PlayerScript* PlayerScript::instance = nullptr;

void PlayerScript::changeWorld() {}

void PlayerScript::updateLetters() {
    const LevelManagerScript* course = LevelManagerScript::instance;
    int world = selectedWorld - 1;
    if (course == nullptr || world < 0 || world >= static_cast<int>(course->allWorlds.size()))
        return;
    int letters = course->allWorlds[static_cast<std::size_t>(world)].numOfLetters;
    scaleSize = letters < 8 ? 1.0f : 0.9f;
    if (letterCircle == nullptr)
        return;
    for (std::size_t i = 0; i < letterCircle->childCount(); ++i) {
        letterCircle->child(i).setActive(static_cast<int>(i) < letters);
    }
}

void PlayerScript::created() {
    platform::claimInstance(instance, *this);
}

void PlayerScript::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel
