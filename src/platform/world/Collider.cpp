#include "platform/world/Collider.hpp"

#include <cmath>  // Required for: std::fabs

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/world/Physics.hpp"

namespace platform {

Bounds Collider::worldBounds() const {
    const Vec3 scale = object().lossyScale();
    const Vec3 middle = object().position() + center * scale;
    const Vec3 scaled = size * scale;
    // A mirrored object (negative scale) still has a box of positive size.
    const Vec3 half{std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f,
                    std::fabs(scaled.z) * 0.5f};
    return {middle - half, middle + half};
}

void Collider::onDestroy() {
    engine().physics().forget(*this);
}

}  // namespace platform
