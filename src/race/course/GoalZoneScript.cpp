/*
 * Entering and staying colliders go through the same check: when the object is tagged "World" or
 * "WorldParent", its parent is destroyed rather than the object itself, and an object without a
 * parent stays.
 */
#include "race/course/GoalZoneScript.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Collider.hpp"

namespace plumtrel {

void GoalZoneScript::onTriggerEnter(platform::Collider& other) {
    clear(other);
}

void GoalZoneScript::onTriggerStay(platform::Collider& other) {
    clear(other);
}

void GoalZoneScript::clear(platform::Collider& other) {
    const platform::Object& piece = other.object();
    if (!piece.compareTag("World") && !piece.compareTag("WorldParent"))
        return;
    if (platform::Object* parent = piece.parent())
        engine().destroy(*parent);
}

}  // namespace plumtrel
