// The canvas fit by the screen's aspect, and the round buttons' circular hit test.
#include <gtest/gtest.h>

#include "platform/core/Object.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "screens/CanvasScalerScript.hpp"
#include "screens/CircleGraphic.hpp"
#include "support/Harness.hpp"

namespace {

using plumtrel::CanvasScalerScript;
using plumtrel::CircleGraphic;

TEST(CanvasFit, ScreensNarrowerThanTheLayoutScaleWithTheWidthAndWiderOnesWithTheHeight) {
    constexpr platform::Vec2 kReference{1080.0f, 1920.0f};
    struct Case {
        int width, height;
        float match;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f},    // the layout's own aspect: either gives the same scale
        {780, 1688, 0.0f},     // a tall phone, 390 x 844 at two device pixels a point
        {1536, 2048, 1.0f},    // a tablet
        {480, 640, 1.0f},      // 4:3, wider than the layout
        {1081, 1920, 1.0f},    // just wider
        {1280, 1024, 1.0f},    // a landscape window
        {0, 0, 0.0f},          // no screen yet: the scaler keeps a scale of 1 anyway
        {46341, 46341, 1.0f},  // products beyond int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(CanvasScalerScript::matchFor(c.width, c.height, kReference), c.match);
    }
}

// The canvas follows the screen: chosen when it is created, and again once the screen
// changes size under it, as a browser's page does when it reports its canvas after the scene
// is built.
TEST(CanvasFit, IsChosenWhenTheComponentIsCreatedAndFollowsTheScreen) {
    platform::Harness harness;
    harness.engine().screen() = {1536, 2048, 264.0f};
    platform::Object& canvas = harness.engine().create("Canvas");
    canvas.makeRect();
    auto& scaler = canvas.add<platform::CanvasScaler>();
    canvas.add<CanvasScalerScript>();
    harness.engine().flushCreated();
    EXPECT_EQ(scaler.matchWidthOrHeight, 1.0f);
    harness.engine().screen() = {780, 1688, 192.0f};
    harness.frames(1);
    EXPECT_EQ(scaler.matchWidthOrHeight, 0.0f);
    harness.engine().screen() = {1280, 1024, 96.0f};
    harness.frames(1);
    EXPECT_EQ(scaler.matchWidthOrHeight, 1.0f);
}

// A round button of radius 100 in a 200 x 200 rectangle whose pivot is its lower-left corner.
struct RoundButton {
    platform::Harness harness;
    platform::Object* button = nullptr;

    RoundButton() {
        harness.engine().screen() = {1080, 1920, 420.0f};
        platform::Object& canvas = harness.engine().create("Canvas");
        canvas.makeRect();
        canvas.add<platform::CanvasScaler>();
        button = &canvas.createChild("Round");
        auto& rect = button->makeRect();
        rect.sizeDelta = {200, 200};
        rect.pivot = {0, 0};
        button->add<platform::Image>();
        button->add<CircleGraphic>().Radius = 100.0f;
        harness.engine().flushCreated();
    }
    bool hit(platform::Vec2 fromCentre) {
        const platform::Screen& screen = harness.engine().screen();
        const platform::Vec2 centre = platform::layout::screenCenter(*button, screen);
        return button->get<CircleGraphic>()->isRaycastLocationValid(centre + fromCentre);
    }
};

TEST(CircleGraphic, TakesPressesStrictlyInsideTheCircleAroundTheMiddle) {
    RoundButton round;
    struct Case {
        platform::Vec2 fromCentre;
        bool hit;
    };
    const Case cases[] = {
        {{0, 0}, true},      {{99.9f, 0}, true}, {{100, 0}, false},  // the edge is a miss
        {{0, -100}, false},  {{70, 70}, true},   {{71, 71}, false},  // a corner of the square
        {{-99.9f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromCentre.x << ", " << c.fromCentre.y);
        EXPECT_EQ(round.hit(c.fromCentre), c.hit);
    }
    EXPECT_EQ(round.harness.engine().pointerRouter().hitTest(
                  platform::layout::screenCenter(*round.button, round.harness.engine().screen()) +
                  platform::Vec2{80, 80}),
              nullptr);
}

TEST(CircleGraphic, APointThatCannotBeTakenIntoTheButtonIsAMiss) {
    RoundButton round;
    const platform::Vec2 centre =
        platform::layout::screenCenter(*round.button, round.harness.engine().screen());
    round.button->transform.localScale = {0.0f, 0.0f, 1.0f};  // shrunk to nothing
    EXPECT_FALSE(round.button->get<CircleGraphic>()->isRaycastLocationValid(centre));
}

}  // namespace
