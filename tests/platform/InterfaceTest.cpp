// The interface model: canvas scaling, layout, rich text and how presses find their object.
#include <gtest/gtest.h>

#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/RaycastFilter.hpp"
#include "platform/ui/Text.hpp"
#include "support/Harness.hpp"
#include "support/Recorder.hpp"

namespace {

using platform::Object;
using platform::Vec2;
using testing_support::Recorder;

// Checks the interface from its pure calculations up to real presses. Rich text and canvas scaling
// are called directly, without an engine. The later tests share a scene with one canvas on a 540
// by 960 screen, where a canvas unit is half a pixel, and ask the layout and the pointer router
// about elements placed on it. Presses come in through the harness or the input queue, and a
// recorder on each element writes what reached it into one list of events.
TEST(RichText, SizeTagsBecomeRuns) {
    struct Case {
        std::string text;
        std::vector<platform::TextRun> runs;
    };
    // Text outside a tag takes the size passed in, here 100. A closing tag goes back to the size
    // around it: in the nested case c is 50 again and d is 100. Runs are compared exactly, so a
    // malformed tag must stay within one run and empty text must give none.
    std::vector<Case> cases = {
        {"42<size=75>MPH</size>", {{"42", 100}, {"MPH", 75}}},
        {"12.5 <size=50>SECS</size>", {{"12.5 ", 100}, {"SECS", 50}}},
        {"plain", {{"plain", 100}}},
        {"<size=50>a<size=20>b</size>c</size>d", {{"a", 50}, {"b", 20}, {"c", 50}, {"d", 100}}},
        {"a<size=x>b", {{"a<size=x>b", 100}}},  // malformed tags are text
        {"a</size>b", {{"a</size>b", 100}}},    // a close without an open is text
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::parseRichText(c.text, 100), c.runs) << c.text;
}

TEST(CanvasScaler, MatchesWidthOrHeight) {
    platform::CanvasScaler scaler;
    scaler.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(scaler.scaleFactor(540, 960), 0.5f);
    EXPECT_FLOAT_EQ(scaler.scaleFactor(540, 1920), 0.5f);  // width decides
    scaler.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(scaler.scaleFactor(540, 1920), 1.0f);  // height decides
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.scaleFactor(540, 1920), std::sqrt(0.5f), 1e-5f);  // halfway in log space
    // Both ratios are 0.5 on this screen, so any match value gives the same canvas: the screen
    // size divided by 0.5.
    EXPECT_EQ(scaler.canvasSize(540, 960), (Vec2{1080, 1920}));
}

TEST(CanvasScaler, ShowingTheWholeLayoutTakesTheSmallerScaleOnEveryShape) {
    platform::CanvasScaler scaler;
    scaler.showWhole = true;
    scaler.matchWidthOrHeight = 0.0f;                       // unused
    EXPECT_FLOAT_EQ(scaler.scaleFactor(540, 1920), 0.5f);   // a tall phone: the width
    // The width would allow 2048 / 1080, about 1.9, but the height only 1536 / 1920 = 0.8. The
    // larger scale would push the layout past the top and bottom.
    EXPECT_FLOAT_EQ(scaler.scaleFactor(2048, 1536), 0.8f);  // a tablet on its side: the height
    // The canvas grows on the side with room to spare: 2048 / 0.8 = 2560 units wide, with the
    // height still 1920.
    EXPECT_EQ(scaler.canvasSize(2048, 1536), (Vec2{2560, 1920}));
}

// Gives each test a fresh engine with a single scene and canvas.
struct Interface : ::testing::Test {
    std::vector<std::string> events;  // outlives the engine, whose teardown still records
    platform::Harness harness;
    Object* canvas = nullptr;

    platform::Engine& engine() { return harness.engine(); }
    void SetUp() override {
        engine().screen() = {540, 960, 160};
        // The builder runs inside loadNow, so canvas is set by the time SetUp returns.
        engine().scenes().add("ui", [&](platform::Scene& scene) {
            canvas = &scene.create("canvas");
            canvas->makeRect();
            canvas->add<platform::CanvasScaler>();
        });
        engine().scenes().loadNow("ui");
    }
    // A pressable square element of `size` canvas units at `position` from the canvas centre.
    Object& element(Object& parent, const std::string& name, Vec2 position, float size,
                    bool pressable = true) {
        Object& o = parent.createChild(name);
        o.makeRect().sizeDelta = {size, size};
        o.setAnchoredPosition(position);
        o.add<platform::Image>();
        // An element that is not pressable still records, but leaves the press to a parent.
        o.add<Recorder>(&events, pressable);
        return o;
    }
    Vec2 screenOf(Vec2 canvasPoint) { return canvasPoint * 0.5f; }  // 540 wide for 1080 units
};

TEST_F(Interface, AnchorsPivotAndSizePlaceElements) {
    Object& box = canvas->createChild("box");
    auto& rect = box.makeRect();
    // The anchor is the point (1080, 0) and the pivot is the box's own lower-right corner. The
    // offset moves that corner to (1070, 20), and the box reaches 200 to the left and 100 up.
    rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};  // lower-right corner of the canvas
    rect.pivot = {1.0f, 0.0f};
    rect.sizeDelta = {200, 100};
    box.setAnchoredPosition({-10, 20});
    auto bounds = platform::layout::canvasBounds(box, engine().screen());
    EXPECT_EQ(bounds.min, (Vec2{1080 - 210, 20}));
    EXPECT_EQ(bounds.max, (Vec2{1080 - 10, 120}));

    Object& stretched = canvas->createChild("stretched");
    auto& s = stretched.makeRect();
    s.anchorMin = {0, 0};
    s.anchorMax = {1, 1};
    // With anchors apart, sizeDelta is added to the span between them: 1080 - 100 = 980 and 1920 -
    // 100 = 1820.
    s.sizeDelta = {-100, -100};
    EXPECT_EQ(platform::layout::size(stretched, engine().screen()), (Vec2{980, 1820}));
}

TEST_F(Interface, TheTopmostTargetGetsThePressAndScaleCounts) {
    Object& below = element(*canvas, "below", {0, 0}, 400);
    Object& above = element(*canvas, "above", {0, 0}, 100);
    harness.frames(1);
    auto& router = engine().pointerRouter();
    Vec2 centre = screenOf({540, 960});
    EXPECT_EQ(router.hitTest(centre), &above);
    // 120 units from the centre is outside the small square, which reaches 50, but inside the
    // large one, which reaches 200.
    EXPECT_EQ(router.hitTest(screenOf({540 + 120, 960})), &below);
    above.transform.localScale = {3, 3, 1};  // now 300 units wide
    EXPECT_EQ(router.hitTest(screenOf({540 + 120, 960})), &above);
    // An image that is no raycast target lets the press through to what lies under it.
    above.get<platform::Image>()->raycastTarget = false;
    EXPECT_EQ(router.hitTest(centre), &below);
    above.setActive(false);
    // 350 units from the centre is beyond both squares.
    EXPECT_EQ(router.hitTest(screenOf({540 + 350, 960})), nullptr);
}

TEST_F(Interface, AFilterCanRefuseAPressInsideTheRectangle) {
    struct RightHalfOnly : platform::RaycastFilter {
        float edge;
        explicit RightHalfOnly(float e) : edge(e) {}
        bool isRaycastLocationValid(Vec2 p) const override { return p.x > edge; }
        std::unique_ptr<platform::Component> clone() const override {
            return std::make_unique<RightHalfOnly>(*this);
        }
    };
    Object& round = element(*canvas, "round", {0, 0}, 200);
    // The filter is given screen pixels, not canvas units, so its edge is 540 * 0.5 = 270. The
    // first press is at 290 and passes; the second is at 250 and is refused, though the square
    // spans 220 to 320.
    round.add<RightHalfOnly>(screenOf({540, 0}).x);
    EXPECT_EQ(engine().pointerRouter().hitTest(screenOf({580, 960})), &round);
    EXPECT_EQ(engine().pointerRouter().hitTest(screenOf({500, 960})), nullptr);
}

TEST_F(Interface, PressDragAndReleaseGoWhereAPlayerExpects) {
    Object& first = element(*canvas, "first", {-200, 0}, 150);
    element(*canvas, "second", {200, 0}, 150);
    Object& label = element(first, "label", {0, 0}, 100, false);  // not pressable itself
    (void)label;
    harness.frames(1);
    // Drops the events recorded while the scene was set up, leaving only those of the press.
    events.clear();
    harness.press("label");  // bubbles to the pressable parent
    harness.dragTo("second");
    harness.dragToPoint({5, 5});  // off every element
    harness.release();            // still goes to the pressed object
    // The element dragged over hears of the pointer entering but never gets the release, which
    // belongs to the object that took the press.
    EXPECT_EQ(events, (std::vector<std::string>{"first:down", "second:enter", "first:up"}));
}

TEST_F(Interface, ButtonsClickOnReleaseOverThemWhenInteractable) {
    Object& o = element(*canvas, "button", {0, 0}, 200);
    int clicks = 0;
    auto& button = o.add<platform::Button>();
    button.onClick = [&] { ++clicks; };
    harness.frames(1);
    harness.tap("button");
    EXPECT_EQ(clicks, 1);
    harness.press("button");
    harness.dragToPoint({1, 1});
    harness.release();  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable keeps its handler but does not call it.
    button.interactable = false;
    harness.tap("button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, OnlyOneTouchAtATime) {
    element(*canvas, "pad", {0, 0}, 400);
    harness.frames(1);
    events.clear();
    auto& input = engine().input();
    Vec2 centre = screenOf({540, 960});
    // The last number is the finger. All events are at the same point, so only that number tells
    // the fingers apart: the second one's release must not end the first one's press.
    input.queuePointer({platform::PointerEvent::Kind::Down, centre, 0});
    input.queuePointer({platform::PointerEvent::Kind::Down, centre, 1});  // a second finger
    input.queuePointer({platform::PointerEvent::Kind::Up, centre, 1});
    harness.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"pad:down"}));
    input.queuePointer({platform::PointerEvent::Kind::Up, centre, 0});
    harness.frames(1);
    EXPECT_EQ(events.back(), "pad:up");
}

}  // namespace
