/*
 * Tests how the course's scenery, goals, signs and the bird's collider come and go as the camera
 * moves along z. A test sets the spawner's fields or the camera position, starts the scenery
 * sequence through batch where it needs pieces, and runs harness time before it looks at the
 * scene. Tests that need a goal call makeWorld and then makeGoals. The spawner's spacingInt
 * carries over from batch to batch: it sets how far ahead of the camera the next one starts, and a
 * batch leaves it at 100.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "RaceScene.hpp"
#include "platform/world/Collider.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "race/course/EndzoneScript.hpp"
#include "race/course/GoalScript.hpp"
#include "race/course/GoalZoneScript.hpp"
#include "race/course/SignpostScript.hpp"

namespace {

using namespace race_test;
using platform::Object;

class Course : public ::testing::Test {
  protected:
    WorldManagerScript& spawner() { return *race.course.scenery; }

    // Runs a batch and returns the copies it made, in z order.
    std::vector<Object*> batch() {
        // The tag search also returns pieces of earlier batches, so new copies are told apart by
        // comparing pointers with this snapshot.
        const auto before = pieces();
        spawner().startSequence(spawner().makeWorlds());
        // The sequence needs scheduler time; after 0.2 s the tests count on the whole batch being
        // there.
        race.harness.seconds(0.2);
        std::vector<Object*> made;
        for (Object* piece : pieces()) {
            if (std::find(before.begin(), before.end(), piece) == before.end())
                made.push_back(piece);
        }
        // Index i must be the i-th piece along the course, since callers compare positions by
        // index and read front() as the nearest piece.
        std::sort(made.begin(), made.end(),
                  [](Object* a, Object* b) { return a->position().z < b->position().z; });
        return made;
    }

    // Top-level scenery pieces in the course.
    std::vector<Object*> pieces() {
        std::vector<Object*> top;
        for (Object* piece : race.engine().findAllWithTag("World")) {
            if (piece->parent() == nullptr)
                top.push_back(piece);
        }
        return top;
    }

    // A box tagged `tag` at `z` on the course, on an object of its own or under a parent;
    // the objects are named `name` and `name` + "-parent".
    void box(const std::string& name, const std::string& tag, float z, bool withParent) {
        Object& holder = race.engine().create(withParent ? name + "-parent" : name);
        holder.transform.localPosition = {0.0f, 1.0f, z};
        Object& boxed = withParent ? holder.createChild(name) : holder;
        // Tag and collider go on the inner object. With a parent, box("child", "World", -5, true)
        // gives an untagged "child-parent" at z -5 that holds the tagged "child".
        boxed.setTag(tag);
        boxed.add<platform::Collider>().size = platform::Vec3::one();
    }

    // Whether an object of that name is still in the scene (destroyed ones are freed).
    bool exists(std::string_view name) { return race.engine().find(name) != nullptr; }

    // GoogleTest builds a new fixture for each test, so camera, world and spawner settings do not
    // leak from one test into the next.
    RaceScene race;
};

TEST_F(Course, BatchHoldsAHundredUnitsOfPiecesAtTheInterval) {
    struct Case {
        int interval;
        int pieces;
    };
    // The count is 100 / interval rounded down: 7 gives 14 pieces, and 150 does not fit once, so
    // the batch is empty.
    for (const Case c : {Case{30, 3}, Case{10, 10}, Case{7, 14}, Case{100, 1}, Case{150, 0}}) {
        spawner().interval = c.interval;
        // Set again on each pass, because the batch before has left 100 here, even when it placed
        // no piece.
        spawner().spacingInt = 25;
        const auto made = batch();
        ASSERT_EQ(static_cast<int>(made.size()), c.pieces) << c.interval;
        // With interval 30 the three pieces stand 25, 55 and 85 units ahead of the camera.
        const float start = race.cameraZ() + 25.0f;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const platform::Vec3 at = made[i]->position();
            EXPECT_FLOAT_EQ(at.z, start + static_cast<float>(i) * c.interval);
            // Pieces may stand on either side, but the middle strip from -3 to 3 stays free for
            // the flight.
            EXPECT_GE(std::abs(at.x), 3.0f);
            EXPECT_LE(std::abs(at.x), 5.0f);
        }
        EXPECT_EQ(spawner().spacingInt, 100);
        spawner().destoryWorlds();
        race.harness.frames(1);
    }
}

TEST_F(Course, LaterBatchesStartAHundredAheadOfTheCamera) {
    spawner().spacingInt = 25;
    batch();
    // The first batch used up the short spacing of 25, so this one starts at 40 + 100 = 140.
    race.course.worldCam->transform.localPosition.z = 40.0f;
    const auto made = batch();
    ASSERT_FALSE(made.empty());
    EXPECT_FLOAT_EQ(made.front()->position().z, 140.0f);
    // The marker moves to the start of the newest batch; reaching it is what triggers the one
    // after.
    EXPECT_FLOAT_EQ(race.course.worldMaker->position().z, 140.0f);
}

TEST_F(Course, EachWorldDressesTheCourseWithItsOwnScenery) {
    const auto meshesOf = [&](int world) {
        race.levels().currentWorld = world;
        std::set<std::string> meshes;
        // The set drops repeats, so the test compares which meshes occur, not how often or in what
        // order.
        for (Object* piece : batch())
            meshes.insert(piece->get<platform::MeshRenderer>()->mesh);
        spawner().destoryWorlds();
        race.harness.frames(1);
        return meshes;
    };
    EXPECT_EQ(meshesOf(0), (std::set<std::string>{"rock", "tree"}));
    EXPECT_EQ(meshesOf(1), (std::set<std::string>{"cactus"}));
    EXPECT_TRUE(meshesOf(5).empty());  // a world without scenery spawns nothing
}

TEST_F(Course, TheEndzoneClearsPassedSceneryAndAsksForTheNextBatch) {
    box("onItsOwn", "World", -3.0f, false);
    box("child", "World", -5.0f, true);
    race.harness.frames(2);
    EXPECT_FALSE(exists("onItsOwn"));
    EXPECT_FALSE(exists("child"));
    // Clearing a tagged child takes its untagged parent along, so no empty holder stays behind.
    EXPECT_FALSE(exists("child-parent"));

    // The camera reaches the spawn marker: a new batch 100 units on.
    spawner().spacingInt = 100;
    // Moving the camera onto the marker replaces a flight of that length.
    race.course.worldCam->transform.localPosition.z = race.course.worldMaker->position().z;
    race.harness.seconds(0.3);
    EXPECT_FLOAT_EQ(race.course.worldMaker->position().z, race.cameraZ() + 100.0f);
    // Ten pieces are one batch at an interval of 10, so this also shows that the marker triggered
    // one batch and not several.
    EXPECT_EQ(pieces().size(), 10u);
}

TEST_F(Course, TheGoalZoneClearsTheGoalAreaOfPiecesWithAParentOnly) {
    race.levels().makeWorld();
    race.levels().makeGoals();  // goal at 110
    // Around the goal at 110, the pieces at 112, 108 and 105 differ in parent and tag, while the
    // one at 60 has a parent but stands too far away.
    box("onItsOwn", "World", 112.0f, false);
    box("child", "World", 108.0f, true);
    box("fixed", "WorldParent", 105.0f, true);
    box("farAway", "World", 60.0f, true);
    race.harness.frames(2);
    EXPECT_TRUE(exists("onItsOwn"));
    EXPECT_FALSE(exists("child-parent"));
    // The tag "WorldParent" is cleared here as well as "World"; what is removed is the parent of
    // the tagged box.
    EXPECT_FALSE(exists("fixed-parent"));
    EXPECT_TRUE(exists("farAway-parent"));
}

TEST_F(Course, TheBirdAtTheGoalLosesItsColliderButNotAtACheckpoint) {
    auto* birdBox = race.course.bird->child(0).get<platform::Collider>();
    Object& checkpoint = race.engine().create("checkpoint");
    checkpoint.setTag("Checkpoint");
    checkpoint.transform.localPosition = {0.0f, 2.0f, 30.0f};
    auto& checkpointBox = checkpoint.add<platform::Collider>();
    checkpointBox.size = {12.0f, 8.0f, 2.0f};
    checkpointBox.isTrigger = true;
    // The checkpoint runs GoalScript too, so reaching a trigger with that script must not be
    // enough to switch the bird's collider off.
    checkpoint.add<GoalScript>();
    race.harness.frames(1);

    race.course.worldCam->transform.localPosition.z = 30.0f;
    race.harness.frames(2);
    EXPECT_TRUE(birdBox->enabled());

    race.levels().makeWorld();
    race.levels().makeGoals();
    race.course.worldCam->transform.localPosition.z = 110.0f;
    race.harness.frames(2);
    EXPECT_FALSE(birdBox->enabled());
}

TEST_F(Course, TheGoalsOwnFinishClearsTheCourseAndCallsTheEndcard) {
    race.levels().makeWorld();
    race.levels().makeGoals();
    race.harness.frames(1);
    Object* goal = race.engine().findWithTag("Goal");
    ASSERT_NE(goal, nullptr);
    goal->sendMessage("fadeOut");
    // The goal is still there 0.4 s after the message and gone at 0.6 s, so its removal is
    // delayed, not immediate.
    race.harness.seconds(0.4);
    EXPECT_EQ(race.engine().findAllWithTag("Goal").size(), 1u);
    race.harness.seconds(0.2);
    EXPECT_TRUE(race.engine().findAllWithTag("Goal").empty());
    EXPECT_EQ(race.voices("win"), 0u);  // unlike the flight's finish, no win sound
}

TEST_F(Course, ASignpostDropsItsSignForTheNewOne) {
    Object& signpost = *race.engine().find("signpost");
    // The later check that "sign" is gone proves something only if the signpost starts with it.
    ASSERT_EQ(signpost.child(0).name(), "sign");
    Object& newSign = race.engine().create("newSign");
    newSign.setTag("Sign");
    newSign.createChild("board");
    newSign.createChild("stand");
    // Placed 1.5 above the signpost and given a collider, so that the two meet without a direct
    // call.
    newSign.setPosition(signpost.position() + platform::Vec3{0.0f, 1.5f, 0.0f});
    newSign.add<platform::Collider>();
    race.harness.frames(2);
    EXPECT_FALSE(exists("sign"));
    ASSERT_TRUE(exists("newSign"));
    EXPECT_EQ(race.engine().find("newSign")->parent(), &signpost);
    EXPECT_TRUE(exists("board"));
    // The new sign arrives with its own stand, which is dropped because the signpost takes that
    // role; the board stays.
    EXPECT_FALSE(exists("stand"));
}

TEST_F(Course, ClearingTheCourseRemovesGoalsAndSignsAndShrinksTheFixedScenery) {
    race.levels().makeWorld();
    race.levels().makeGoals();
    race.harness.frames(1);
    race.levels().DestroyAllObjects();
    race.harness.seconds(0.3);
    EXPECT_TRUE(race.engine().findAllWithTag("Goal").empty());
    EXPECT_TRUE(race.engine().findAllWithTag("Sign").empty());
    // The fixed scenery is scaled to nothing instead of destroyed, because startMoving has to
    // bring the same object back.
    EXPECT_EQ(race.levels().worldObjects->transform.localScale, platform::Vec3{});
    race.levels().startMoving();  // a new run grows it back
    race.harness.seconds(0.3);
    EXPECT_EQ(race.levels().worldObjects->transform.localScale, platform::Vec3::one());
}

// The endzone only clears what the camera flies past: the batch ahead of a run that ends, and
// one still waiting to land, must go with the run, or every run leaves more behind.
TEST_F(Course, AReplayOrTheNextLevelLeavesNoSceneryOfTheRunBefore) {
    for (const bool replay : {true, false}) {
        race.course.worldCam->transform.localPosition.z = 40.0f;
        ASSERT_FALSE(batch().empty());
        spawner().startSequence(spawner().makeWorlds());  // the marker reached the endzone
        race.harness.frames(1);
        // Both ways out of a run must remove the landed batch and also cancel the sequence started
        // one frame ago.
        if (replay) {
            race.levels().restart();
        } else {
            race.levels().updateWorld();
        }
        // Longer than the 0.2 s a batch gets to land, so a sequence that survived would show its
        // pieces by now.
        race.harness.seconds(0.5);
        EXPECT_TRUE(pieces().empty()) << (replay ? "replay" : "next level");
        spawner().spacingInt = 25;
        EXPECT_EQ(batch().size(), 10u);
        // batch() counts new copies and pieces() counts all of them; equal numbers mean nothing
        // old is left.
        EXPECT_EQ(pieces().size(), 10u) << "only the new run's batch";
        spawner().destoryWorlds();
        race.harness.frames(1);
    }
}

TEST_F(Course, FadingWorldsRemovesAllSceneryASecondLater) {
    batch();
    ASSERT_FALSE(pieces().empty());
    spawner().fadeWorlds();
    race.harness.seconds(0.9);
    EXPECT_FALSE(pieces().empty());
    race.harness.seconds(0.2);
    EXPECT_TRUE(pieces().empty());
    // pieces() skips objects with a parent, so the tag is searched directly to cover those too.
    EXPECT_EQ(race.engine().findAllWithTag("World").size(), 0u);
}

}  // namespace
