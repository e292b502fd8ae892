/*
 * Draws a state's mark from plain images: a dot is one circle on the mark object itself, while the
 * other marks are rounded strokes added as its children. Stroke lengths and centres are fractions
 * of the mark's size, so the same numbers serve a mark of whatever size.
 */
#include "screens/level/StateMarkBuilder.hpp"

#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"

namespace plumtrel {

using platform::Image;
using platform::Object;
using platform::Vec2;

namespace {

constexpr float kStrokeShare = 0.16f;  // a stroke's thickness, of the mark's size

// A rounded stroke of `length` (fractions of the mark's size) through `centre`, turned by
// `degrees` counter-clockwise.
void stroke(Object& mark, float size, Vec2 centre, float length, float degrees,
            platform::Color colour) {
    Object& made = mark.createChild("Stroke");
    const float thickness = size * kStrokeShare;
    made.makeRect().sizeDelta = {size * length, thickness};
    made.setAnchoredPosition(centre * size);
    made.transform.localRotation.z = degrees;
    Image& image = made.add<Image>();
    image.color = colour;
    // Half the thickness rounds the ends fully: a mark of 50 gets strokes 8 thick with a radius of
    // 4.
    image.cornerRadius = thickness * 0.5f;
    image.raycastTarget = false;
}

}  // namespace

Object& buildStateMark(Object& parent, std::string name, const ShownState& state, Vec2 centre,
                       float size) {
    Object& mark = parent.createChild(std::move(name));
    mark.makeRect().sizeDelta = {size, size};
    mark.setAnchoredPosition(centre);
    switch (state.mark) {
        case StateMark::Dot: {
            Image& dot = mark.add<Image>();
            dot.shape = Image::Shape::Circle;
            dot.color = state.markColour;
            dot.raycastTarget = false;
            break;
        }
        case StateMark::Tick:
            // The short arm ends near (-0.04, -0.21) and the long one starts near (-0.10, -0.22),
            // so they overlap at the tick's corner; moving or turning one alone can open it.
            stroke(mark, size, {-0.2f, -0.05f}, 0.45f, -45.0f, state.markColour);
            stroke(mark, size, {0.14f, 0.07f}, 0.75f, 50.0f, state.markColour);
            break;
        case StateMark::Cross:
            stroke(mark, size, {}, 0.9f, 45.0f, state.markColour);
            stroke(mark, size, {}, 0.9f, -45.0f, state.markColour);
            break;
        case StateMark::Stripe:
            // The negative angle makes the stripe fall from upper left to lower right.
            stroke(mark, size, {}, 1.0f, -45.0f, state.markColour);
            break;
    }
    mark.setActive(false);
    return mark;
}

}  // namespace plumtrel
