#pragma once
#include <optional>

#include "platform/core/Math.hpp"

namespace platform {

class Object;
struct Screen;

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 then(const Affine2& outer) const;  // outer ∘ this
    std::optional<Affine2> inverse() const;
    float scaleX() const;  // length of the mapped x axis
    float scaleY() const;
};

// An axis-aligned rectangle.
struct UiRect {
    Vec2 min;
    Vec2 max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool overlaps(const UiRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
    // The common part (empty, with max below min, when they do not overlap).
    UiRect intersect(const UiRect& other) const;
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where interface elements are. The canvas root (the object with a CanvasScaler) spans the
// screen in canvas units with its origin at the lower-left corner; every element is placed in
// its parent's rectangle by its anchors, pivot, anchored position, rotation about z and scale.
// Objects without an interface rectangle under a canvas count as points placed by their local
// position at the centre of their parent.
namespace layout {

Object* canvasOf(const Object& object);                 // the canvas root above (or at) the object
Vec2 size(const Object& object, const Screen& screen);  // resolved size, canvas units
UiRect localRect(const Object& object, const Screen& screen);  // relative to its pivot
Affine2 toCanvas(const Object& object, const Screen& screen);  // own space -> canvas units
Affine2 toScreen(const Object& object, const Screen& screen);  // own space -> screen pixels
std::optional<Vec2> screenToLocal(const Object& object, Vec2 screenPoint, const Screen& screen);
// The screen point at the centre of the element's rectangle.
Vec2 screenCenter(const Object& object, const Screen& screen);
// The element's rectangle in canvas units (its axis-aligned bounds when rotated).
UiRect canvasBounds(const Object& object, const Screen& screen);
// The same in screen pixels.
UiRect screenBounds(const Object& object, const Screen& screen);

}  // namespace layout
}  // namespace platform
