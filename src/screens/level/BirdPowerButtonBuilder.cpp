#include "screens/level/BirdPowerButtonBuilder.hpp"

#include "board/ButtonIcon.hpp"
#include "board/Palette.hpp"
#include "board/tiles/FadeWithTile.hpp"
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
constexpr float kFaceDiameter = 124.0f;  // the dark middle: the fill shows as a ring round it
constexpr platform::Color kTrack = platform::Color::rgb8(0x6B5A1F);  // the ring still to fill
constexpr float kCooldownSeconds = 8.0f;
}  // namespace

platform::Object& buildBirdPowerButton(platform::Object& boardArea) {
    using platform::Image;
    namespace parts = screen_parts;
    // Under the button, the ring it fills shows dimly while it fills.
    platform::Object& track =
        parts::part(boardArea, "BirdPowerTrack", {-405.0f, -545.0f}, {kDiameter, kDiameter});
    Image& trackImage = track.add<Image>();
    trackImage.shape = Image::Shape::Circle;
    trackImage.color = kTrack;
    trackImage.raycastTarget = false;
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

    // The middle holds the bolt and the label, light on dark whatever the fill; it and the
    // track fade with the button.
    platform::Object& face =
        parts::part(button, "BirdPowerFace", {}, {kFaceDiameter, kFaceDiameter});
    Image& faceImage = parts::faded(face, palette::buttonInk, 0.0f);
    faceImage.shape = Image::Shape::Circle;
    for (platform::Object* follower : {&track, &face}) {
        auto& follow = follower->add<FadeWithTile>();
        follow.tileBody = &plate;
        follow.shownAlpha = 1.0f;
    }
    addButtonIcon(face, ButtonIcon::Kind::Bolt, {0.0f, 18.0f}, 50.0f, palette::two);
    parts::fadedLabel(parts::part(face, "BirdPowerLabel", {0.0f, -30.0f}, {kFaceDiameter, 40.0f}),
                      "BOOST", 26.0f);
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
