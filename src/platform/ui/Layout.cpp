/*
 * Works out where interface elements lie by chaining 2D affine maps from an element up to its
 * canvas root. An element's size comes from its size delta and, where its anchors stretch, from
 * its parent's size; its rectangle is that size laid round the pivot, and its placement puts the
 * pivot inside the parent's rectangle. Sizes and maps recurse upwards, and the screen map applies
 * the canvas scale last. Nothing is kept between calls, so a result reflects the tree as it
 * stands.
 */
#include "platform/ui/Layout.hpp"

#include <algorithm>  // Required for: std::min, std::max
#include <cmath>      // Required for: std::cos, std::sin, std::sqrt

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/CanvasScaler.hpp"

namespace platform {

// The order matters: a shift by 10 followed by a doubling takes the origin to 20, while the
// doubling followed by the shift takes it to 10.
Affine2 Affine2::then(const Affine2& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

std::optional<Affine2> Affine2::inverse() const {
    float det = a * d - b * c;
    // A map that squashes the plane to a line or a point, such as a zero scale on one axis, cannot
    // be undone, and the divisions below would give infinities or NaN.
    if (std::abs(det) < 1e-12f)
        return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The old offset is run through the inverted linear part and negated: scale 2 with offset 6
    // becomes scale 0.5 with offset -3.
    return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2::scaleX() const {
    return std::sqrt(a * a + b * b);
}
float Affine2::scaleY() const {
    return std::sqrt(c * c + d * d);
}

UiRect UiRect::intersect(const UiRect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

namespace layout {
namespace {

// All four corners are mapped because a rotation can make any of them the extreme one: a 100 by 20
// rectangle turned by 90 degrees has bounds 20 by 100.
UiRect boundsUnder(const Affine2& map, UiRect local) {
    Vec2 corners[4] = {
        local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    UiRect bounds{map.apply(corners[0]), map.apply(corners[0])};
    for (Vec2 corner : corners) {
        Vec2 p = map.apply(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

bool isCanvas(const Object& object) {
    return object.get<CanvasScaler>() != nullptr;
}

Vec2 canvasSize(const Object& canvas, const Screen& screen) {
    return canvas.get<CanvasScaler>()->canvasSize(static_cast<float>(screen.width),
                                                  static_cast<float>(screen.height));
}

// A canvas gets pivot zero whatever its rectangle says, which puts its local origin at its
// lower-left corner.
Vec2 pivotOf(const Object& object) {
    if (isCanvas(object))
        return {0.0f, 0.0f};
    const RectTransform* rect = object.rect();
    return rect != nullptr ? rect->pivot : Vec2{0.5f, 0.5f};
}

// Placement of the object in its parent's space.
Affine2 placement(const Object& object, const Screen& screen) {
    const Object* parent = object.parent();
    Vec2 anchorRef{0.0f, 0.0f};
    if (parent != nullptr) {
        UiRect parentRect = localRect(*parent, screen);
        Vec2 parentSize = parentRect.size();
        const RectTransform* rect = object.rect();
        Vec2 lo = rect != nullptr ? rect->anchorMin : Vec2{0.5f, 0.5f};
        Vec2 hi = rect != nullptr ? rect->anchorMax : Vec2{0.5f, 0.5f};
        Vec2 pivot = pivotOf(object);
        // The pivot picks the reference point between the two anchors. In a parent 200 wide whose
        // rectangle starts at -100, anchors 0 and 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
        anchorRef = {parentRect.min.x + parentSize.x * lerp(lo.x, hi.x, pivot.x),
                     parentRect.min.y + parentSize.y * lerp(lo.y, hi.y, pivot.y)};
    }
    const Transform& t = object.transform;
    float radians = t.localRotation.z * 3.14159265358979f / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    Vec2 origin = anchorRef + object.anchoredPosition();
    // Scale comes first, then rotation, both about the pivot, as that is the origin of the
    // object's own space. The offset is in the parent's units, so the object's own scale does not
    // stretch it.
    return {cs * t.localScale.x,
            sn * t.localScale.x,
            -sn * t.localScale.y,
            cs * t.localScale.y,
            origin.x,
            origin.y};
}

}  // namespace

Object* canvasOf(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->parent()) {
        if (isCanvas(*o))
            return const_cast<Object*>(o);
    }
    return nullptr;
}

Vec2 size(const Object& object, const Screen& screen) {
    if (isCanvas(object))
        return canvasSize(object, screen);
    const RectTransform* rect = object.rect();
    if (rect == nullptr)
        return {0.0f, 0.0f};
    Vec2 stretch{0.0f, 0.0f};
    // Equal anchors add no stretch, so the parent's size is resolved only when they differ.
    // Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give a width of 380.
    if (object.parent() != nullptr && rect->anchorMin != rect->anchorMax) {
        Vec2 parentSize = size(*object.parent(), screen);
        stretch = {parentSize.x * (rect->anchorMax.x - rect->anchorMin.x),
                   parentSize.y * (rect->anchorMax.y - rect->anchorMin.y)};
    }
    return stretch + rect->sizeDelta;
}

UiRect localRect(const Object& object, const Screen& screen) {
    Vec2 s = size(object, screen);
    Vec2 pivot = pivotOf(object);
    return {{-pivot.x * s.x, -pivot.y * s.y}, {(1.0f - pivot.x) * s.x, (1.0f - pivot.y) * s.y}};
}

Affine2 toCanvas(const Object& object, const Screen& screen) {
    // The nearest canvas ends the recursion even if it has a parent, and its own transform is left
    // out.
    if (isCanvas(object) || object.parent() == nullptr)
        return {};
    return placement(object, screen).then(toCanvas(*object.parent(), screen));
}

Affine2 toScreen(const Object& object, const Screen& screen) {
    Affine2 canvas = toCanvas(object, screen);
    const Object* root = canvasOf(object);
    float scale = root != nullptr
                      ? root->get<CanvasScaler>()->scaleFactor(static_cast<float>(screen.width),
                                                               static_cast<float>(screen.height))
                      : 1.0f;
    // Both spaces have their origin at the lower-left corner, so a uniform scale with no offset is
    // enough.
    return canvas.then(Affine2{scale, 0.0f, 0.0f, scale, 0.0f, 0.0f});
}

std::optional<Vec2> screenToLocal(const Object& object, Vec2 screenPoint, const Screen& screen) {
    auto inverse = toScreen(object, screen).inverse();
    if (!inverse)
        return std::nullopt;
    return inverse->apply(screenPoint);
}

Vec2 screenCenter(const Object& object, const Screen& screen) {
    // The centre of the rectangle is mapped, not the pivot: with pivot zero and size 100 by 40 the
    // mapped point is (50, 20).
    return toScreen(object, screen).apply(localRect(object, screen).center());
}

UiRect canvasBounds(const Object& object, const Screen& screen) {
    return boundsUnder(toCanvas(object, screen), localRect(object, screen));
}

UiRect screenBounds(const Object& object, const Screen& screen) {
    return boundsUnder(toScreen(object, screen), localRect(object, screen));
}

}  // namespace layout
}  // namespace platform
