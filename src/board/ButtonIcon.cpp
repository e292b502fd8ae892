/*
 * Turns a kind of icon into line objects and keeps their opacity in step with the button.
 * addButtonIcon builds a holder under the button with one child line per stroke, scaling the
 * unit-box points to canvas units. From then on update finds those lines through the holder's
 * children, so the component keeps no list of them.
 */
#include "board/ButtonIcon.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiLine.hpp"

namespace plumtrel {

using platform::Vec2;

namespace {

using Stroke = std::initializer_list<Vec2>;  // points in units of half the icon's size

// Each kind's strokes, drawn in a box from -1 to 1 on both axes.
std::vector<std::vector<Vec2>> strokesOf(ButtonIcon::Kind kind) {
    // Copies the points into vectors, because the arrays behind the braced lists last only until
    // the calling expression ends.
    auto strokes = [](std::initializer_list<Stroke> list) {
        std::vector<std::vector<Vec2>> made;
        for (const Stroke& stroke : list)
            made.emplace_back(stroke);
        return made;
    };
    switch (kind) {
        case ButtonIcon::Kind::Check:
            return strokes({{{-0.75f, 0.0f}, {-0.25f, -0.55f}, {0.8f, 0.6f}}});
        case ButtonIcon::Kind::Shuffle:
            return strokes({
                {{-0.9f, -0.5f}, {-0.35f, -0.5f}, {0.35f, 0.5f}, {0.9f, 0.5f}},
                {{0.6f, 0.8f}, {0.9f, 0.5f}, {0.6f, 0.2f}},
                {{-0.9f, 0.5f}, {-0.35f, 0.5f}, {0.35f, -0.5f}, {0.9f, -0.5f}},
                {{0.6f, -0.2f}, {0.9f, -0.5f}, {0.6f, -0.8f}},
            });
        case ButtonIcon::Kind::Bolt:
            return strokes({{{0.3f, 0.95f}, {-0.45f, 0.05f}, {0.35f, 0.05f}, {-0.3f, -0.95f}}});
    }
    return {};
}

}  // namespace

void ButtonIcon::update() {
    const float alpha = plate != nullptr ? plate->alpha() : 1.0f;
    for (const auto& child : object().children()) {
        // Starts from the stored colour, not the line's current one, so the fade does not compound
        // from frame to frame: alpha 0.8 under a plate at 0.5 gives 0.4 each time.
        if (auto* stroke = child->get<platform::UiLine>())
            stroke->color = color.withAlpha(color.a * alpha);
    }
}

ButtonIcon& addButtonIcon(platform::Object& button, ButtonIcon::Kind kind, Vec2 centre, float size,
                          platform::Color color) {
    platform::Object& holder = button.createChild(button.name() + "Icon");
    holder.makeRect().sizeDelta = {size, size};
    holder.setAnchoredPosition(centre);
    ButtonIcon& icon = holder.add<ButtonIcon>();
    icon.plate = button.get<platform::Graphic>();
    icon.color = color;
    // Points reach 1 from the centre, so they scale by half the size: at size 100, (0.8, 0.6)
    // becomes (40, 30) and the line is 16 wide.
    const float half = size * 0.5f;
    int index = 0;
    for (const std::vector<Vec2>& points : strokesOf(kind)) {
        platform::Object& strokeObject =
            holder.createChild(holder.name() + "Stroke" + std::to_string(index++));
        strokeObject.makeRect().sizeDelta = {size, size};
        auto& stroke = strokeObject.add<platform::UiLine>();
        stroke.color = color;
        stroke.width = size * 0.16f;
        for (Vec2 point : points)
            stroke.points.push_back(point * half);
    }
    return icon;
}

}  // namespace plumtrel
