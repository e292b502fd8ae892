/*
 * Assembles the hint button from a circular plate, two labels and the components that run it, and
 * wires a press to the hint command. HintScript gets pointers to both labels, so they must live as
 * long as it does; here they are children of its own object.
 */
#include "screens/level/HintButtonBuilder.hpp"

#include "board/FingerSize.hpp"
#include "board/Palette.hpp"
#include "commands/GUI_Btns.hpp"
#include "commands/HintScript.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CircleGraphic.hpp"
#include "screens/ScreenParts.hpp"

namespace plumtrel {

namespace {
constexpr float kDiameter = 160.0f;  // at least a finger, inside its circle
}  // namespace

platform::Object& buildHintButton(platform::Object& boardArea) {
    static_assert(kDiameter >= kFinger);
    using platform::Image;
    namespace parts = screen_parts;
    platform::Object& button =
        parts::part(boardArea, "HintButton", {425.0f, 185.0f}, {kDiameter, kDiameter});
    Image& plate = button.add<Image>();
    plate.shape = Image::Shape::Circle;
    plate.color = palette::hud;
    plate.raycastTarget = true;
    // Half the diameter, so this circle matches the drawn plate.
    button.add<CircleGraphic>().Radius = kDiameter * 0.5f;

    auto& hint = button.add<HintScript>();
    hint.label = &parts::fadedLabel(
        parts::part(button, "HintLabel", {0.0f, 14.0f}, {kDiameter, 56.0f}), "HINT", 34.0f);
    // Labels from fadedLabel wait for a fade-in; this one must show from the start.
    hint.label->setAlpha(1.0f);
    hint.caption =
        &parts::fadedLabel(parts::part(button, "HintCaption", {0.0f, -36.0f}, {kDiameter, 36.0f}),
                           "", 22.0f, palette::coin);
    hint.caption->setAlpha(1.0f);

    auto& commands = button.add<GUI_Btns>();
    // The captured commands sit on the same object as the button.
    button.add<platform::Button>().onClick = [&commands] { commands.hint(); };
    return button;
}

}  // namespace plumtrel
