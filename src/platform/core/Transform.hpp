#pragma once
#include "platform/core/Math.hpp"

namespace platform {

// Local placement of an object relative to its parent.
struct Transform {
    Vec3 localPosition;             // position in the parent's space
    Vec3 localRotation;             // Euler angles in degrees (z, then x, then y)
    Vec3 localScale = Vec3::one();  // scale along the local axes
};

// Layout of an interface element inside its parent's rectangle. The element's anchored
// position is the x and y of its Transform's localPosition: the offset of its pivot from the
// anchor reference point in the parent's rectangle.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};      // lower-left anchor, fractions of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};      // upper-right anchor
    Vec2 pivot{0.5f, 0.5f};          // the point of the element that its position places
    Vec2 sizeDelta{100.0f, 100.0f};  // size, or the size beyond the anchors when they stretch
};

}  // namespace platform
