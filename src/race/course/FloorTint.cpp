/*
 * Multiplies the sky's ground colour by the shade on each update, keeping the floor's own alpha;
 * without either material nothing changes.
 */
#include "race/course/FloorTint.hpp"

#include "platform/world/Material.hpp"

namespace plumtrel {

void FloorTint::start() {
    update();
}

void FloorTint::update() {
    if (sky == nullptr || floor == nullptr)
        return;
    const platform::Color ground = sky->colorProperty("_GroundColor");
    floor->color = {ground.r * shade, ground.g * shade, ground.b * shade, floor->color.a};
}

}  // namespace plumtrel
