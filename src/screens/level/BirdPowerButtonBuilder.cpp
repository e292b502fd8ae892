#include "screens/level/BirdPowerButtonBuilder.hpp"

#include "board/Palette.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "race/BirdPowerButton.hpp"
#include "screens/CircleGraphic.hpp"
#include "screens/ScreenParts.hpp"

namespace plumtrel {

namespace {
constexpr float kDiameter = 170.0f;
constexpr float kCooldownSeconds = 8.0f;
}  // namespace

platform::Object& buildBirdPowerButton(platform::Object& boardArea) {
    using platform::Image;
    namespace parts = screen_parts;
    platform::Object& button =
        parts::part(boardArea, "BirdPowerButton", {-405.0f, -545.0f}, {kDiameter, kDiameter});
    Image& plate = button.add<Image>();
    plate.shape = Image::Shape::Circle;
    plate.color = palette::two;
    plate.fill = Image::Fill::Radial;
    plate.fillAmount = 0.0f;
    plate.raycastTarget = true;
    button.add<CircleGraphic>().Radius = kDiameter * 0.5f;
    button.add<BirdPowerButton>();

    Image& mark = parts::faded(parts::part(button, "BirdPowerMark", {0.0f, 20.0f}, {70.0f, 70.0f}),
                               palette::white, 35.0f);
    mark.shape = Image::Shape::Circle;
    mark.setAlpha(1.0f);
    platform::Text& caption = parts::fadedLabel(
        parts::part(button, "BirdPowerLabel", {0.0f, -45.0f}, {kDiameter, 50.0f}), "BOOST", 28.0f);
    caption.setAlpha(1.0f);
    Image& glow = parts::faded(
        parts::part(button, "BirdPowerGlow", {}, {kDiameter + 24.0f, kDiameter + 24.0f}),
        palette::white, 0.0f);
    glow.shape = Image::Shape::Ring;

    auto& commands = button.add<GUI_Btns>();
    commands.timer = kCooldownSeconds;
    button.add<platform::Button>().onClick = [&commands] { commands.birdPower(); };
    return button;
}

}  // namespace plumtrel
