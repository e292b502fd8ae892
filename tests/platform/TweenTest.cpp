#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "platform/TempFolder.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Matrix.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace {

using platform::Ease;
using platform::Vec3;

struct EaseCase {
    Ease curve;
    float half;  // the eased value at t = 0.5 (t = 0.25 for the in-out curves that are 0.5)
    float at;    // the fraction `half` belongs to
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtExactlyOneAndHasItsShape) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::OutQuad, 0.75f, 0.5f},
        {Ease::InOutQuad, 0.125f, 0.25f},
        {Ease::InOutQuint, 0.015625f, 0.25f},
        {Ease::OutExpo, 0.96875f, 0.5f},
        {Ease::OutBounce, 0.765625f, 0.5f},
        {Ease::InOutFlash, 0.103515625f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_EQ(platform::ease(c.curve, 0.0f), 0.0f);
        EXPECT_EQ(platform::ease(c.curve, 1.0f), 1.0f);
        EXPECT_NEAR(platform::ease(c.curve, c.at), c.half, 1e-5f);
        EXPECT_EQ(platform::ease(c.curve, -0.5f), 0.0f);  // clamped outside [0, 1]
        EXPECT_EQ(platform::ease(c.curve, 1.5f), 1.0f);
    }
}

TEST(Easing, InOutFlashIsSymmetricAndRising) {
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        float t = i / 100.0f;
        float eased = platform::ease(Ease::InOutFlash, t);
        EXPECT_GT(eased, previous);
        EXPECT_NEAR(eased + platform::ease(Ease::InOutFlash, 1.0f - t), 1.0f, 1e-5f);
        previous = eased;
    }
}

// Runs a function in its object's first update, so a tween can be started inside a frame.
class FirstUpdate : public platform::Behaviour<FirstUpdate> {
  public:
    std::function<void()> action;  // what to run once

    void update() override {
        if (action)
            std::exchange(action, nullptr)();
    }
};

platform::EngineConfig quietConfig(const std::filesystem::path& dataFolder) {
    platform::EngineConfig config;
    config.dataFolder = dataFolder;
    config.seed = 1;
    config.echoLog = false;
    return config;
}

// An engine on the deterministic 60 fps clock with one object to tween. A tween started
// between frames takes its first step in the next tick, like one started in that frame.
class Tween : public ::testing::Test {
  protected:
    testing_support::TempFolder data;
    platform::Engine engine{quietConfig(data.path())};
    platform::Object& object = engine.create("tile");

    platform::Tweens& tweens() { return engine.tweens(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(platform::Time::kFrame60);
    }
    float scaleX() const { return object.transform.localScale.x; }
};

TEST_F(Tween, LandsExactlyOnItsTargetFifteenFramesAfterTheFrameItStarted) {
    std::uint64_t startFrame = 0;
    auto& starter = object.add<FirstUpdate>();
    starter.action = [&] {
        startFrame = engine.time().frameCount();
        tweens().scale(object, {2.0f, 2.0f, 2.0f}, 0.25f);
    };
    frames(1);
    ASSERT_EQ(startFrame, 1u);
    EXPECT_EQ(scaleX(), 1.0f);  // the first step is at fraction 0
    frames(14);
    EXPECT_LT(scaleX(), 2.0f);  // frame F + 14
    EXPECT_EQ(tweens().count(), 1u);
    frames(1);
    EXPECT_EQ(engine.time().frameCount(), startFrame + 15);
    EXPECT_EQ(object.transform.localScale, (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(Tween, DelayPassesBeforeTheStartIsReadThenTheDurationRuns) {
    int completions = 0;
    tweens()
        .scale(object, {3.0f, 3.0f, 3.0f}, 0.25f)
        .setDelay(0.1f)
        .setEase(Ease::Linear)
        .setOnComplete([&] { ++completions; });
    frames(3);
    object.transform.localScale = {2.0f, 2.0f, 2.0f};  // moved while the tween waits
    frames(4);                                         // delay of 6 frames over: fraction 0
    EXPECT_EQ(scaleX(), 2.0f);
    frames(3);
    EXPECT_NEAR(scaleX(), 2.0f + 3.0f / 15.0f, 1e-5f);  // from where the delay left it
    frames(11);
    EXPECT_LT(scaleX(), 3.0f);
    EXPECT_EQ(completions, 0);
    frames(1);  // 1 + 6 + 15 frames
    EXPECT_EQ(scaleX(), 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tween, OfDurationZeroLandsOnTheNextPass) {
    int completions = 0;
    tweens().moveLocalZ(object, 7.0f, 0.0f).setOnComplete([&] { ++completions; });
    EXPECT_EQ(object.transform.localPosition.z, 0.0f);
    frames(1);
    EXPECT_EQ(object.transform.localPosition.z, 7.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().count(), 0u);
}

TEST_F(Tween, TimeScaleZeroFreezesIt) {
    tweens().scale(object, {2.0f, 2.0f, 2.0f}, 0.25f);
    frames(6);  // 5 frames of progress
    float frozen = scaleX();
    engine.time().setTimeScale(0.0);
    frames(100);
    EXPECT_EQ(scaleX(), frozen);
    engine.time().setTimeScale(1.0);
    frames(9);
    EXPECT_LT(scaleX(), 2.0f);
    frames(1);
    EXPECT_EQ(scaleX(), 2.0f);
}

TEST_F(Tween, PunchOvershootsSwingsBackAndReturnsExactlyToItsStart) {
    object.transform.localScale = {0.8f, 0.8f, 0.8f};
    tweens().punchScale(object, {0.5f, 0.5f, 0.0f}, 0.5f);
    float highest = 0.8f;
    float lowest = 0.8f;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        highest = std::max(highest, scaleX());
        lowest = std::min(lowest, scaleX());
        EXPECT_EQ(object.transform.localScale.z, 0.8f);
    }
    EXPECT_NEAR(highest, 0.8f + 0.5f, 0.05f);  // overshoots by about the amount
    EXPECT_LT(lowest, 0.8f - 0.1f);            // and swings back past the start
    EXPECT_LT(scaleX(), 0.8f + 0.01f);         // nearly settled one frame before the end
    frames(1);
    EXPECT_EQ(object.transform.localScale, (Vec3{0.8f, 0.8f, 0.8f}));
}

TEST_F(Tween, RotationBeyond360SpinsFullyAndOtherwiseTakesTheShortWay) {
    tweens()
        .rotateLocal(object, {0.0f, 0.0f, 360.0f}, 1.0f)
        .setAllowBeyond360(true)
        .setEase(Ease::Linear);
    frames(31);
    EXPECT_EQ(object.transform.localRotation.z, 180.0f);
    frames(30);
    EXPECT_EQ(object.transform.localRotation.z, 360.0f);

    // A second spin turns fully again: the start is read as the transform reports it (0).
    tweens()
        .rotateLocal(object, {0.0f, 0.0f, 360.0f}, 1.0f)
        .setAllowBeyond360(true)
        .setEase(Ease::Linear);
    frames(31);
    EXPECT_EQ(object.transform.localRotation.z, 180.0f);
    frames(30);

    object.transform.localRotation = {};
    tweens().rotateLocal(object, {0.0f, 0.0f, 350.0f}, 1.0f).setEase(Ease::Linear);
    frames(31);
    EXPECT_NEAR(object.transform.localRotation.z, -5.0f, 1e-4f);
    frames(30);
    EXPECT_EQ(object.transform.localRotation.z, 350.0f);  // the same orientation as -10
}

TEST_F(Tween, WorldRotationUnderATurnedParentEndsFacingTheWorldTarget) {
    platform::Object& child = object.createChild("bird");
    object.transform.localRotation = {0.0f, 90.0f, 0.0f};
    const Vec3 target{20.0f, 47.0f, 1.5f};
    tweens().rotate(child, target, 0.5f);
    frames(31);
    platform::Mat4 expected = platform::Mat4::rotationEuler(target);
    platform::Mat4 actual = child.worldMatrix();
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        Vec3 want = expected.transformVector(axis);
        Vec3 got = actual.transformVector(axis);
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
}

TEST_F(Tween, StoppingEndsItWithoutItsCompletion) {
    struct StopCase {
        const char* name;
        std::function<void(platform::Tweens&, platform::Object&)> stop;
    };
    const StopCase cases[] = {
        {"target", [](platform::Tweens& t, platform::Object& o) { t.stopTarget(&o); }},
        {"id", [](platform::Tweens& t, platform::Object&) { t.stopById(7); }},
        {"all", [](platform::Tweens& t, platform::Object&) { t.stopAll(); }},
    };
    auto& image = object.add<platform::Image>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        object.transform.localScale = Vec3::one();
        image.color.a = 1.0f;
        tweens().scale(object, {2.0f, 2.0f, 2.0f}, 0.25f).setId(7).setOnComplete([&] {
            ++completions;
        });
        // The image's alpha tween targets its object too.
        tweens().alpha(image, 0.0f, 0.25f).setId(7).setOnComplete([&] { ++completions; });
        frames(5);
        float scaleWhenStopped = scaleX();
        float alphaWhenStopped = image.color.a;
        c.stop(tweens(), object);
        EXPECT_FALSE(tweens().isTweening(&object));
        frames(20);
        EXPECT_EQ(scaleX(), scaleWhenStopped);
        EXPECT_EQ(image.color.a, alphaWhenStopped);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(tweens().count(), 0u);
    }
}

TEST_F(Tween, CompletionFiresOnceAndATweenStartedThereRunsFromTheNextPass) {
    int completions = 0;
    tweens().scale(object, {2.0f, 2.0f, 2.0f}, 0.1f).setOnComplete([&] {
        ++completions;
        tweens().scale(object, {3.0f, 3.0f, 3.0f}, 0.1f);
    });
    frames(7);  // lands in the 7th frame (1 + 6)
    EXPECT_EQ(scaleX(), 2.0f);
    EXPECT_EQ(completions, 1);
    frames(1);
    EXPECT_EQ(scaleX(), 2.0f);  // the chained tween's first step, at fraction 0
    frames(5);
    EXPECT_LT(scaleX(), 3.0f);
    frames(1);
    EXPECT_EQ(scaleX(), 3.0f);
    frames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tween, MovePathRunsThroughThePointsAtAnEvenSpeed) {
    object.transform.localPosition = {3.0f, 3.0f, 3.0f};
    tweens()
        .movePath(object, {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 5, 10}}, 1.0f)
        .setEase(Ease::Linear);
    struct Stop {
        int frame;  // counted from the first step
        Vec3 at;
    };
    const Stop stops[] = {{0, {0, 0, 0}},   {12, {0, 0, 5}},   {24, {0, 0, 10}},
                          {36, {5, 0, 10}}, {48, {10, 0, 10}}, {60, {10, 5, 10}}};
    int frame = -1;
    for (const auto& stop : stops) {
        frames(stop.frame - frame);
        frame = stop.frame;
        SCOPED_TRACE(frame);
        Vec3 p = object.position();
        EXPECT_NEAR(p.x, stop.at.x, 1e-4f);
        EXPECT_NEAR(p.y, stop.at.y, 1e-4f);
        EXPECT_NEAR(p.z, stop.at.z, 1e-4f);
    }
    EXPECT_EQ(object.position(), (Vec3{10, 5, 10}));
}

TEST_F(Tween, OnADestroyedObjectIsDroppedWithoutItsCompletion) {
    platform::Object& child = object.createChild("letter");
    auto& image = child.add<platform::Image>();
    int completions = 0;
    tweens().alpha(image, 0.0f, 0.5f).setOnComplete([&] { ++completions; });
    tweens().moveLocalY(object, 4.0f, 0.5f).setOnComplete([&] { ++completions; });
    frames(3);
    engine.destroy(object);
    EXPECT_EQ(tweens().count(), 0u);
    frames(60);  // the objects are freed; nothing may touch them
    EXPECT_EQ(completions, 0);
}

// Runs a function when its object is destroyed.
class OnLeaving : public platform::Behaviour<OnLeaving> {
  public:
    std::function<void()> destroyed;  // run by onDestroy

    void onDestroy() override {
        if (destroyed)
            destroyed();
    }
};

// What is started on a tree between its destruction and its freeing: the engine's sweep must
// drop it with the tree, whatever started it and whichever part of the tree it drives.
TEST_F(Tween, NorATimedCallStartedOnADestroyedTreeOutlivesIt) {
    struct Case {
        const char* what;
        std::function<void(platform::Object& tree, OnLeaving& hooks)> arrange;
    };
    const Case cases[] = {
        {"a tween of a child's graphic started after the destroy",
         [this](platform::Object& tree, OnLeaving&) {
             engine.destroy(tree);
             tweens().alpha(*tree.child(0).get<platform::Image>(), 0.0f, 0.5f);
         }},
        {"a tween of a child started by an onDestroy",
         [this](platform::Object& tree, OnLeaving& hooks) {
             hooks.destroyed = [this, &tree] { tweens().moveLocalY(tree.child(0), 2.0f, 0.5f); };
             engine.destroy(tree);
         }},
        {"a delayed call scheduled for a component the sweep finished before",
         [this](platform::Object& tree, OnLeaving& hooks) {
             // The root's components finish first, then the child's schedules for one of them.
             tree.child(0).add<OnLeaving>().destroyed = [this, &hooks] {
                 engine.scheduler().schedule(&hooks, 0.1, [&hooks] { hooks.setEnabled(false); });
             };
             engine.destroy(tree);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Object& tree = engine.create("tree");
        tree.createChild("letter").add<platform::Image>();
        frames(1);
        c.arrange(tree, tree.add<OnLeaving>());
        frames(1);
        EXPECT_EQ(tweens().count(), 0u);
        EXPECT_EQ(engine.scheduler().count(), 0u);
        frames(30);  // under the sanitizers: nothing may touch the freed tree
    }
}

}  // namespace
