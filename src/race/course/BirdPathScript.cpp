/*
 * Turns the listed points into a path of positions and hands it to the tweens, which carry the
 * marker along it.
 */
#include "race/course/BirdPathScript.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace plumtrel {

void BirdPathScript::startPath() {
    if (point == nullptr)
        return;
    std::vector<platform::Vec3> path;
    // Positions are copied now, so points moved later leave this run unchanged; null entries are
    // skipped.
    for (const platform::Image* pathPoint : pointsArray) {
        if (pathPoint != nullptr)
            path.push_back(pathPoint->object().position());
    }
    if (path.empty())
        return;
    engine().tweens().movePath(point->object(), std::move(path), duration);
}

void BirdPathScript::update() {
    if (engine().input().developmentKeyPressed(platform::Key::T))
        startPath();
}

}  // namespace plumtrel
