/*
 * Places elements through the layout maps that lead from an element or its parent to the canvas.
 * Reparenting builds on the position functions: it records the old map, changes the parent, then
 * solves for the position and corrects the scale. Results hold for the screen passed in.
 */
#include "board/ScreenPlace.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Layout.hpp"

namespace plumtrel::screenPlace {

namespace layout = platform::layout;
using platform::Vec2;

Vec2 pivotOnCanvas(const platform::Object& element, const platform::Screen& screen) {
    return layout::toCanvas(element, screen).apply({0.0f, 0.0f});
}

Vec2 anchoredPositionAt(const platform::Object& element, Vec2 canvasPoint,
                        const platform::Screen& screen) {
    const platform::Object* parent = element.parent();
    if (parent == nullptr)
        return canvasPoint;
    // A parent map without an inverse, as when it is scaled to zero, leaves the anchored position
    // unchanged.
    auto toParent = layout::toCanvas(*parent, screen).inverse();
    if (!toParent)
        return element.anchoredPosition();
    // The pivot moves with the anchored position through the parent's own map.
    const Vec2 offset =
        toParent->apply(canvasPoint) - toParent->apply(pivotOnCanvas(element, screen));
    return element.anchoredPosition() + offset;
}

float canvasCentreX(const platform::Object& element, const platform::Screen& screen) {
    const platform::Object* canvas = layout::canvasOf(element);
    return canvas != nullptr ? layout::size(*canvas, screen).x * 0.5f : 0.0f;
}

void reparentKeepingPlace(platform::Object& element, platform::Object& newParent,
                          const platform::Screen& screen) {
    // Taken before setParent, because afterwards the element's map runs through the new parent.
    const platform::Affine2 before = layout::toCanvas(element, screen);
    element.setParent(&newParent);
    element.setAnchoredPosition(anchoredPositionAt(element, before.apply({0.0f, 0.0f}), screen));
    const platform::Affine2 after = layout::toCanvas(element, screen);
    auto keep = [](float& scale, float was, float now) {
        // If the scale was 2 and is now 4, the local scale is halved; a current scale of 0 is
        // skipped, since it cannot be divided by.
        if (now != 0.0f)
            scale *= was / now;
    };
    keep(element.transform.localScale.x, before.scaleX(), after.scaleX());
    keep(element.transform.localScale.y, before.scaleY(), after.scaleY());
}

}  // namespace plumtrel::screenPlace
