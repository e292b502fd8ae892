// The object model and the frame: lifecycle order, deferred creation and destruction,
// messages, copies and scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/Harness.hpp"
#include "support/Recorder.hpp"

namespace {

using platform::Harness;
using platform::Object;
using testing_support::Recorder;

// Checks when objects and components come to life, get their hooks and go away. Most tests build a
// small scene whose recorders write each hook as name:hook into a shared list, step the harness by
// whole frames and compare the list or search the engine. Loading a scene with loadNow takes
// effect at once, while destruction and ordinary scene loads are completed by the next frame. Many
// tests therefore check twice, before and after a frame.
struct Lifecycle : ::testing::Test {
    std::vector<std::string> events;  // outlives the engine, whose teardown still records
    Harness harness;

    platform::Engine& engine() { return harness.engine(); }
    // Loads the scene before returning, so the created and enable events are already in the list
    // and pointers set by the builder can be used.
    void buildScene(std::function<void(platform::Scene&)> build) {
        engine().scenes().add("test", std::move(build));
        engine().scenes().loadNow("test");
    }
    bool has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

TEST_F(Lifecycle, HooksRunInOrderAndStartWaitsForTheFirstFrame) {
    buildScene([&](platform::Scene& scene) {
        auto& r = scene.create("a").add<Recorder>(&events);
        r.recordUpdates = true;
    });
    // Creation and enabling belong to the load itself; start and the first update wait for a
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a:created", "a:enable"}));
    harness.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a:created", "a:enable", "a:start", "a:update"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringAFrameStartInTheNextOne) {
    struct Spawner : platform::Behaviour<Spawner> {
        std::vector<std::string>* events = nullptr;
        bool spawned = false;
        void update() override {
            // Without this flag each frame would make another child and the event list would keep
            // growing.
            if (spawned)
                return;
            spawned = true;
            auto& r = engine().create("child").add<Recorder>(events);
            r.recordUpdates = true;
        }
    };
    buildScene(
        [&](platform::Scene& scene) { scene.create("spawner").add<Spawner>().events = &events; });
    harness.frames(1);
    // The child is created and enabled inside the spawner's update, but that same frame must
    // neither start it nor update it.
    EXPECT_EQ(events, (std::vector<std::string>{"child:created", "child:enable"}));
    harness.frames(1);
    EXPECT_EQ(events.back(), "child:update");
    EXPECT_TRUE(has("child:start"));
}

// Objects made in another component's start are registered before that frame's updates run:
// they still start before their first update, whether made in a scene's first frame or later.
TEST_F(Lifecycle, ObjectsCreatedInsideStartStartBeforeTheirFirstUpdate) {
    struct Maker : platform::Behaviour<Maker> {
        std::vector<std::string>* events = nullptr;
        void start() override {
            auto& made = engine().create("made").add<Recorder>(events);
            made.recordUpdates = true;
        }
    };
    buildScene(
        [&](platform::Scene& scene) { scene.create("maker").add<Maker>().events = &events; });
    harness.frames(3);
    const auto start = std::find(events.begin(), events.end(), "made:start");
    const auto update = std::find(events.begin(), events.end(), "made:update");
    // Makes sure an update took place, so that the comparison below means something. If start were
    // missing, its iterator would be the end of the list and the comparison would fail.
    ASSERT_NE(update, events.end());
    EXPECT_LT(start, update) << "an update ran before start";
}

TEST_F(Lifecycle, DestroyedObjectsLeaveAtOnceAndAreFreedAtTheEndOfTheFrame) {
    Object* doomed = nullptr;
    buildScene([&](platform::Scene& scene) {
        doomed = &scene.create("doomed");
        doomed->setTag("Blob");
        // The recorder sits on a child, so its events show that destroying an object takes
        // everything under it along.
        doomed->createChild("inner").add<Recorder>(&events);
    });
    harness.frames(1);
    engine().destroy(*doomed);
    // The search fails at once, while the memory is still there: the child's destroy hook has not
    // run until the next frame is over.
    EXPECT_EQ(engine().findWithTag("Blob"), nullptr);  // no longer active
    EXPECT_FALSE(has("inner:destroy"));
    harness.frames(1);
    EXPECT_TRUE(has("inner:disable"));
    EXPECT_TRUE(has("inner:destroy"));
    EXPECT_EQ(engine().scenes().active()->roots().size(), 0u);
}

TEST_F(Lifecycle, DestroyingParentAndChildInOneFrameFreesBothOnce) {
    Object* parent = nullptr;
    buildScene([&](platform::Scene& scene) {
        parent = &scene.create("parent");
        parent->add<Recorder>(&events);
        parent->createChild("child").add<Recorder>(&events);
    });
    harness.frames(1);
    // The child is now due for destruction twice, by itself and as part of its parent. Freeing it
    // for both reasons would run its hook twice or touch freed memory.
    engine().destroy(parent->child(0));
    engine().destroy(*parent);
    harness.frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "child:destroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "parent:destroy"), 1);
}

TEST_F(Lifecycle, BroadcastReachesActiveObjectsUnderTheSender) {
    Object* root = nullptr;
    buildScene([&](platform::Scene& scene) {
        root = &scene.create("root");
        root->add<Recorder>(&events);
        root->createChild("on").add<Recorder>(&events);
        Object& off = root->createChild("off");
        off.add<Recorder>(&events);
        off.setActive(false);
        scene.create("outside").add<Recorder>(&events);
    });
    events.clear();
    // The sender hears its own message. The inactive child and the object outside the tree do not.
    root->broadcast("ping");
    // A message that nobody handles is ignored and records nothing.
    root->broadcast("no such handler");
    EXPECT_EQ(events, (std::vector<std::string>{"root:ping", "on:ping"}));
}

// A hook that adds components to its own object grows the list being walked: the walk goes
// over the components that were there, and the new ones are enabled once they are created.
TEST_F(Lifecycle, ComponentsAddedWhileTheObjectSwitchesOnOrOffAreSafe) {
    // Adds eight recorders to its own object on every switch, in the middle of the engine's walk
    // over that object's components.
    struct Grower : platform::Behaviour<Grower> {
        std::vector<std::string>* events = nullptr;
        void addSome() {
            for (int i = 0; i < 8; ++i)  // enough to move the list's storage
                object().add<Recorder>(events);
        }
        void onEnable() override { addSome(); }
        void onDisable() override { addSome(); }
    };
    Object* grower = nullptr;
    buildScene([&](platform::Scene& scene) {
        grower = &scene.create("grower");
        grower->add<Grower>().events = &events;
        grower->add<Recorder>(&events);
    });
    harness.frames(1);
    // The object is active after the load, so each value in this list is a real change and fires a
    // hook.
    for (bool active : {false, true, false, true}) {
        events.clear();
        grower->setActive(active);
        // The first event has to be the switch itself, not the creation of one of the new
        // recorders.
        EXPECT_EQ(events.front(), active ? "grower:enable" : "grower:disable");
        harness.frames(1);
    }
    // Two components at the start, and eight more for each of five switches: the enabling at load
    // and the four in the loop. That makes 42.
    EXPECT_EQ(grower->components().size(), 2u + 8u * 5u);
}

TEST_F(Lifecycle, CopiesAreDeepAndKeepTheirSettings) {
    Object* original = nullptr;
    buildScene([&](platform::Scene& scene) {
        original = &scene.create("template");
        original->setTag("Goal");
        original->transform.localPosition = {1, 2, 3};
        original->add<Recorder>(&events);
        original->createChild("part").transform.localScale = {2, 2, 2};
    });
    events.clear();
    // The copy is created and enabled within this call, with no frame needed. The copied recorder
    // keeps the pointer to the same event list, which is why its events show up there.
    Object& copy = engine().instantiate(*original);
    EXPECT_NE(&copy, original);
    EXPECT_EQ(copy.tag(), "Goal");
    EXPECT_EQ(copy.transform.localPosition, (platform::Vec3{1, 2, 3}));
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0).transform.localScale, (platform::Vec3{2, 2, 2}));
    EXPECT_NE(copy.get<Recorder>(), nullptr);
    // The events carry the original's name, so a copy is not renamed. The child has no recorder
    // and adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"template:created", "template:enable"}));
}

// A tick inside a tick would walk the same objects again in the middle of an update, so the engine
// throws a logic_error.
TEST_F(Lifecycle, TickingFromInsideAFrameIsRefused) {
    struct Reentrant : platform::Behaviour<Reentrant> {
        bool threw = false;
        void update() override {
            try {
                engine().tick(1.0 / 60.0);
            } catch (const std::logic_error&) {
                threw = true;
            }
        }
    };
    Reentrant* r = nullptr;
    buildScene([&](platform::Scene& scene) { r = &scene.create("r").add<Reentrant>(); });
    harness.frames(1);
    EXPECT_TRUE(r->threw);
}

TEST_F(Lifecycle, SceneLoadsHappenAtTheEndOfTheFrameAndSurvivorsStay) {
    engine().scenes().add("first", [&](platform::Scene& scene) {
        scene.create("a").add<Recorder>(&events);
        // Marked while its scene is being built; the object then outlives that scene when a single
        // load replaces it.
        engine().keepAcrossScenes(scene.create("keeper"));
    });
    engine().scenes().add("second", [&](platform::Scene& scene) { scene.create("b"); });
    engine().scenes().loadNow("first");
    harness.frames(1);
    // Scenes are numbered from zero in the order they were added, so 1 is the second scene. The
    // returned progress stays readable after the load and tells when it is done.
    auto progress = engine().scenes().load(1, platform::LoadMode::Single);  // by number
    EXPECT_FALSE(progress->done);
    // Until a frame has run, the old scene is still in place and can be used.
    EXPECT_NE(engine().find("a"), nullptr);
    harness.frames(1);
    EXPECT_TRUE(progress->done);
    EXPECT_EQ(engine().find("a"), nullptr);
    EXPECT_NE(engine().find("b"), nullptr);
    EXPECT_NE(engine().find("keeper"), nullptr);
    EXPECT_TRUE(has("a:destroy"));
}

TEST_F(Lifecycle, AdditiveLoadThenUnload) {
    engine().scenes().add("tutorialScene", [](platform::Scene& scene) { scene.create("t"); });
    engine().scenes().add("gameScene1", [](platform::Scene& scene) { scene.create("g"); });
    engine().scenes().loadNow("tutorialScene");
    // An additive load keeps the scene that is already there, so objects of both are found after
    // the frame.
    engine().scenes().load("gameScene1", platform::LoadMode::Additive);
    harness.frames(1);
    EXPECT_NE(engine().find("t"), nullptr);
    EXPECT_NE(engine().find("g"), nullptr);
    engine().scenes().unload("tutorialScene");
    harness.frames(1);
    EXPECT_EQ(engine().find("t"), nullptr);
    // With the first scene gone, the one loaded beside it is the active scene.
    EXPECT_EQ(engine().scenes().active()->name(), "gameScene1");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPositionWhenAsked) {
    Object* a = nullptr;
    Object* b = nullptr;
    buildScene([&](platform::Scene& scene) {
        a = &scene.create("a");
        a->transform.localPosition = {10, 0, 0};
        b = &scene.create("b");
        b->transform.localPosition = {0, 5, 0};
    });
    // The second argument asks to keep the world position. The parent is at x = 10, so the child's
    // local x becomes 0 - 10 = -10, while y stays 5 because the parent has none.
    b->setParent(a, true);
    EXPECT_EQ(b->parent(), a);
    EXPECT_NEAR(b->position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(b->transform.localPosition.x, -10.0f, 1e-5f);
    // An object without a parent goes back among the roots of the scene, which makes two again.
    b->setParent(nullptr);
    EXPECT_EQ(engine().scenes().active()->roots().size(), 2u);
}

}  // namespace
