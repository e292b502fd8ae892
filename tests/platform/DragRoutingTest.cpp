// How a press becomes a drag: the threshold, which handler gets it, and that a drag does not
// click while presses away from any drag handler keep their press, enter and release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/DragHandler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/RectMask.hpp"
#include "support/Harness.hpp"
#include "support/Recorder.hpp"

namespace {

using platform::Object;
using platform::Vec2;

// Writes "name:begin", "name:drag" and "name:end" into a shared list, and keeps the last drag.
class DragRecorder : public platform::DragHandler {
  public:
    explicit DragRecorder(std::vector<std::string>* events) : events_(events) {}
    void onBeginDrag(const platform::DragEvent& e) override { note("begin", e); }
    void onDrag(const platform::DragEvent& e) override { note("drag", e); }
    void onEndDrag(const platform::DragEvent& e) override { note("end", e); }
    std::unique_ptr<platform::Component> clone() const override {
        return std::make_unique<DragRecorder>(*this);
    }
    platform::DragEvent last;

  private:
    void note(const std::string& what, const platform::DragEvent& e) {
        // Kept before the repeat check, so last is current even for a drag that adds nothing to
        // the list.
        last = e;
        // Compares with the newest entry alone, so a drag is noted again once another recorder
        // sharing the list has written in between.
        if (events_->empty() || events_->back() != object().name() + ":" + what)
            events_->push_back(object().name() + ":" + what);  // repeated drags noted once
    }
    // Not owned: the list has to outlive the recorder and its clones, which copy this pointer.
    std::vector<std::string>* events_;
};

struct DragRouting : ::testing::Test {
    // Declared before the harness and so destroyed after it, since recorders in the harness's
    // scene point to this list.
    std::vector<std::string> events;
    platform::Harness harness;
    Object* canvas = nullptr;
    int clicks = 0;

    platform::Engine& engine() { return harness.engine(); }
    void SetUp() override {
        engine().screen() = {540, 960, 160};  // half the reference canvas: 1 px = 2 units
        engine().scenes().add("ui", [&](platform::Scene& scene) {
            canvas = &scene.create("canvas");
            canvas->makeRect();
            canvas->add<platform::CanvasScaler>();
        });
        engine().scenes().loadNow("ui");
    }
    Object& box(Object& parent, const std::string& name, Vec2 position, float size) {
        Object& o = parent.createChild(name);
        o.makeRect().sizeDelta = {size, size};
        o.setAnchoredPosition(position);
        o.add<platform::Image>();
        return o;
    }
    DragRecorder& dragArea(Object& parent, const std::string& name, Vec2 position, float size) {
        return box(parent, name, position, size).add<DragRecorder>(&events);
    }
    Object& button(Object& parent, const std::string& name, Vec2 position) {
        Object& o = box(parent, name, position, 100);
        o.add<platform::Button>().onClick = [this] { ++clicks; };
        // Writes into the same list as the drag recorders, which lets a test check the order of
        // button and drag events against each other.
        o.add<testing_support::Recorder>(&events, true);
        return o;
    }
    // Presses the object, moves `pixels` to the right in four steps and releases there.
    void pressAndMove(const std::string& name, float pixels) {
        harness.press(name);
        Vec2 from = engine().input().pointerPosition();
        // Each target is measured from the pressed point, not from the previous step: 100 pixels
        // gives moves to 25, 50, 75 and 100. With exactly the threshold, the fourth move is the
        // first to reach it.
        for (int i = 1; i <= 4; ++i)
            harness.dragToPoint(from + Vec2{pixels * static_cast<float>(i) / 4.0f, 0});
        harness.release();
    }
};

TEST_F(DragRouting, APressBecomesADragPastTheThresholdAndThenDoesNotClick) {
    Object& list = dragArea(*canvas, "list", {0, 0}, 800).object();
    button(list, "cell", {0, 0});
    harness.frames(1);
    // Taken from the router, so the cases around it follow its setting; the fixed -150 needs a
    // threshold of at most 150.
    float threshold = engine().pointerRouter().dragThreshold;
    struct Case {
        float pixels;
        std::vector<std::string> events;
        int clicks;
    };
    // Reaching the threshold exactly already begins a drag. The cell still gets its up, after the
    // list's end, but no click. The negative distance covers a drag to the left.
    std::vector<Case> cases = {
        {0, {"cell:down", "cell:up"}, 1},
        {threshold * 0.9f, {"cell:down", "cell:up"}, 1},  // a shaky tap still clicks
        {threshold, {"cell:down", "list:begin", "list:drag", "list:end", "cell:up"}, 0},
        {-150, {"cell:down", "list:begin", "list:drag", "list:end", "cell:up"}, 0},
    };
    for (const Case& c : cases) {
        events.clear();
        clicks = 0;
        pressAndMove("cell", c.pixels);
        EXPECT_EQ(events, c.events) << c.pixels << " px";
        EXPECT_EQ(clicks, c.clicks) << c.pixels << " px";
        EXPECT_FALSE(engine().pointerRouter().dragging());
    }
}

// The drag goes to the handler on the pressed object or on its closest ancestor that has one, and
// the exact lists show that outer hears nothing when inner takes it. Inner covers 150 to 450 above
// outer's centre and outerLabel 250 to 350 below it, so the two do not overlap.
TEST_F(DragRouting, TheNearestHandlerAboveThePressTakesTheDrag) {
    Object& outer = dragArea(*canvas, "outer", {0, 0}, 1000).object();
    Object& inner = dragArea(outer, "inner", {0, 300}, 300).object();
    box(inner, "innerLabel", {0, 0}, 100);  // neither pressable nor a handler
    box(outer, "outerLabel", {0, -300}, 100);
    harness.frames(1);
    struct Case {
        std::string pressed;
        std::string handler;
    };
    for (const Case& c :
         std::vector<Case>{{"innerLabel", "inner"}, {"inner", "inner"}, {"outerLabel", "outer"}}) {
        events.clear();
        pressAndMove(c.pressed, 100);
        EXPECT_EQ(events, (std::vector<std::string>{c.handler + ":begin", c.handler + ":drag",
                                                    c.handler + ":end"}))
            << c.pressed;
    }
}

TEST_F(DragRouting, PressablesAwayFromDragHandlersKeepEnterAndRelease) {
    dragArea(*canvas, "list", {0, 600}, 300);  // elsewhere on the screen
    button(*canvas, "tileA", {-200, 0});
    button(*canvas, "tileB", {200, 0});
    harness.frames(1);
    events.clear();
    harness.press("tileA");
    harness.dragTo("tileB");
    harness.dragTo("list");  // over a handler, but the press did not start under it
    harness.release();
    // The up goes to tileA, where the press began, although the pointer has since passed tileB and
    // is over the list.
    EXPECT_EQ(events, (std::vector<std::string>{"tileA:down", "tileB:enter", "tileA:up"}));
}

TEST_F(DragRouting, TheHarnessDragsByCanvasUnitsAndTheEventsKeepThePressPoint) {
    DragRecorder& area = dragArea(*canvas, "area", {0, 0}, 800);
    harness.frames(1);
    Vec2 centre{270, 480};  // the canvas centre in pixels
    // The offset is in canvas units: {200, -100} is {100, -50} pixels at 2 units per pixel.
    harness.drag("area", {200, -100}, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"area:begin", "area:drag", "area:end"}));
    // By now last holds the end event, and its press point is still where the drag started.
    EXPECT_EQ(area.last.pressScreen, centre);
    EXPECT_EQ(area.last.screen, (centre + Vec2{100, -50}));
}

TEST_F(DragRouting, AHandlerDestroyedMidDragGetsNothingMore) {
    DragRecorder& area = dragArea(*canvas, "area", {0, 0}, 800);
    harness.frames(1);
    harness.press("area");
    harness.dragToPoint(engine().input().pointerPosition() + Vec2{50, 0});
    engine().destroy(area.object());
    harness.frames(1);
    // Drops what was noted before the handler went away, so the list shows only what arrives
    // afterwards. The area reference must not be used from here on.
    events.clear();
    harness.dragToPoint({400, 400});
    harness.release();
    EXPECT_TRUE(events.empty());
}

TEST_F(DragRouting, AMaskRefusesPressesOutsideItsRectangle) {
    Object& back = box(*canvas, "back", {0, 0}, 1000);
    Object& window = box(*canvas, "window", {0, 0}, 200);  // canvas 440..640 across
    window.add<platform::RectMask>();
    Object& wide = box(window, "wide", {0, 0}, 600);
    Object& turned = box(*canvas, "turned", {0, -400}, 200);
    // Turned by 45 degrees, the 200 unit square reaches 141 units from its centre along the axes
    // but only 100 along the diagonals. The point 95, 95 away lies about 134 out on a diagonal:
    // inside the bounds, outside the mask, and still on the 400 unit diamond, so only the mask can
    // refuse it.
    turned.transform.localRotation.z = 45;
    turned.add<platform::RectMask>();
    Object& diamond = box(turned, "diamond", {0, 0}, 400);
    harness.frames(1);
    struct Case {
        Vec2 canvasPoint;
        Object* hit;
    };
    std::vector<Case> cases = {
        {{540, 960}, &wide},
        {{630, 960}, &wide},  // near the mask's edge
        {{700, 960}, &back},  // on the wide child, outside the mask
        {{540, 560}, &diamond},
        {{540 + 95, 560 + 95}, &back},  // inside the turned mask's bounds, not the mask
    };
    for (const Case& c : cases) {
        // Halving turns canvas units into the pixels hitTest takes: {700, 960} becomes {350, 480}.
        EXPECT_EQ(engine().pointerRouter().hitTest(c.canvasPoint * 0.5f), c.hit)
            << c.canvasPoint.x << "," << c.canvasPoint.y;
    }
    window.get<platform::RectMask>()->setEnabled(false);
    EXPECT_EQ(engine().pointerRouter().hitTest(Vec2{700, 960} * 0.5f), &wide);
}

}  // namespace
