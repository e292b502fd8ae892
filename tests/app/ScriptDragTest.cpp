// The script's drag command: a press, even steps one a frame and a release, in the dragged
// object's canvas units, and its mistakes reported with their line.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptRunner.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/DragHandler.hpp"
#include "platform/ui/Image.hpp"
#include "support/Harness.hpp"

namespace {

using platform::Vec2;
using plumtrel::ScriptRunner;

// Keeps the first and last point of the drags it gets.
class DragSpy : public platform::DragHandler {
  public:
    void onBeginDrag(const platform::DragEvent& e) override { begun = e.pressScreen; }
    void onEndDrag(const platform::DragEvent& e) override { ended = e.screen; }
    std::unique_ptr<platform::Component> clone() const override {
        return std::make_unique<DragSpy>(*this);
    }
    Vec2 begun{-1, -1};
    Vec2 ended{-1, -1};
};

struct ScriptDrag : ::testing::Test {
    platform::Harness harness;
    std::ostringstream out;
    DragSpy* spy = nullptr;

    void SetUp() override {
        harness.engine().screen() = {540, 960, 160};  // one pixel for two canvas units
        harness.engine().scenes().add("ui", [&](platform::Scene& scene) {
            platform::Object& canvas = scene.create("canvas");
            canvas.makeRect();
            canvas.add<platform::CanvasScaler>();
            platform::Object& pad = canvas.createChild("Pad");
            pad.makeRect().sizeDelta = {800, 800};
            pad.add<platform::Image>();
            spy = &pad.add<DragSpy>();
            scene.create("NotOnScreen");
        });
        harness.engine().scenes().loadNow("ui");
        harness.frames(1);
    }
    int run(ScriptRunner& runner) {
        int frames = 0;
        while (runner.beforeFrame()) {
            harness.frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ScriptDrag, DragsByCanvasUnitsOverItsTime) {
    ScriptRunner runner(harness.engine(), {"drag Pad 300 -100 0.1"}, out);
    EXPECT_EQ(run(runner), 1 + 6 + 1);  // the press, six steps, the release
    EXPECT_FALSE(runner.error());
    EXPECT_EQ(spy->begun, (Vec2{270, 480}));
    EXPECT_EQ(spy->ended, (Vec2{270 + 150, 480 - 50}));

    ScriptRunner quick(harness.engine(), {"drag Pad -20 0"}, out);
    EXPECT_EQ(run(quick), 1 + 15 + 1);  // a quarter second unless told
}

TEST_F(ScriptDrag, BadDragsStopTheScriptWithTheirReason) {
    struct Case {
        std::string line;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"drag Pad 10", "drag needs an object, DX and DY"},
        {"drag Pad far 10", "not a distance: far"},
        {"drag Pad 10 up", "not a distance: up"},
        {"drag Pad 10 10 -1", "not a number of seconds: -1"},
        {"drag Pad 10 10 1 2", "drag takes an object, DX, DY and seconds: Pad 10 10 1 2"},
        {"drag Nothing 10 10", "no active object named Nothing"},
        {"drag NotOnScreen 10 10", "NotOnScreen is not on the screen's interface"},
        // Numbers beyond what the screen's coordinates hold, and drags that would never end.
        {"drag Pad 0 1e308 0.3", "not a distance: 1e308"},
        {"drag Pad -3.5e38 0", "not a distance: -3.5e38"},
        {"drag Pad 10 10 1e10", "too long a drag, at most a day: 1e10"},
        {"drag Pad 10 10 1e308", "too long a drag, at most a day: 1e308"},
    };
    for (const Case& c : cases) {
        ScriptRunner runner(harness.engine(), {c.line}, out);
        run(runner);
        ASSERT_TRUE(runner.error()) << c.line;
        EXPECT_EQ(runner.error()->reason, c.reason);
    }
}

}  // namespace
