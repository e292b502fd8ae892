/*
 * Null-tolerant steps on screen parts and scenery: a missing object, label or WorldManagerScript
 * makes the call do nothing.
 */
#include "screens/ScreenSteps.hpp"

#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"
#include "race/course/WorldManagerScript.hpp"

namespace plumtrel {

void show(platform::Object* object, bool shown) {
    if (object != nullptr)
        object->setActive(shown);
}

void setText(platform::Text* label, std::string text) {
    if (label != nullptr)
        label->text = std::move(text);
}

void makeScenery() {
    // The sequence is started on the scenery component itself, not on the caller.
    if (WorldManagerScript* scenery = WorldManagerScript::instance)
        scenery->startSequence(scenery->makeWorlds(), *scenery);
}

void resetScenerySpawn() {
    if (WorldManagerScript* scenery = WorldManagerScript::instance) {
        // Set back even when worldMaker is null; of the maker's position just the height changes.
        scenery->spacingInt = 25;
        if (scenery->worldMaker != nullptr)
            scenery->worldMaker->transform.localPosition.y = 0.0f;
    }
}

}  // namespace plumtrel
