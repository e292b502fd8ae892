#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 min;  // corner with the smallest coordinates
    Vec3 max;  // corner with the largest coordinates

    // Boxes that only touch on a face, edge or corner count as overlapping.
    bool intersects(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
};

}  // namespace platform
