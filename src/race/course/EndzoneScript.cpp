/*
 * Reacts by tag to what enters the endzone: scenery is destroyed, and the spawn marker starts the
 * next batch.
 */
#include "race/course/EndzoneScript.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Collider.hpp"
#include "race/course/WorldManagerScript.hpp"

namespace plumtrel {

void EndzoneScript::onTriggerEnter(platform::Collider& other) {
    platform::Object& piece = other.object();
    if (piece.compareTag("World")) {
        // The box that enters is a child of the piece carrying the mesh, so the parent must go
        // too.
        if (platform::Object* parent = piece.parent())
            engine().destroy(*parent);
        engine().destroy(piece);
    } else if (piece.compareTag("Worldmaker")) {
        if (WorldManagerScript* spawner = WorldManagerScript::instance) {
            spawner->startSequence(spawner->makeWorlds());
        }
    }
}

}  // namespace plumtrel
