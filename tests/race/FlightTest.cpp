#include <gtest/gtest.h>

#include <cmath>  // Required for: std::pow

#include "RaceScene.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/world/Animator.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"

namespace {

using namespace race_test;

constexpr float kStep = 1.0f / 60.0f;

// A run under way on level 0 of the first world, goal at 110, flying at cruising speed.
class Flight : public ::testing::Test {
  protected:
    Flight() {
        race.board->levelStarted = true;
        race.board->startedLevel = true;
        race.levels().makeWorld();
        race.levels().makeGoals();
    }

    // Starts the flight and waits until the speed loop runs.
    void cruise() {
        race.levels().startMoving();
        race.harness.seconds(2.5);
    }

    std::string readout() { return race.levels().velocityText->text; }

    RaceScene race;
};

TEST_F(Flight, RampsUpToCruisingSpeedInAboutTwoSeconds) {
    race.levels().velocity = 50.0f;  // replaced by the start of the run
    race.levels().startMoving();
    const float cruising = race.levels().baseSpeed + 0.1f;
    EXPECT_FLOAT_EQ(race.levels().velocity, cruising);
    race.harness.seconds(1.0);
    EXPECT_GT(race.speed(), 0.5f);
    EXPECT_LT(race.speed(), cruising);
    // The ramp value lands after 2 s; the next 0.1-s step hands it to the body.
    // Read after the frame's physics step, which has taken its drag off the set speed.
    const float afterStep = cruising * (1.0f - 0.25f * kStep);
    const int frames = race.framesUntil([&] { return race.speed() >= afterStep - 1e-4f; }, 200);
    EXPECT_EQ(60 + frames, 126);
    race.harness.frames(1);  // the speed loop has taken over
    EXPECT_EQ(readout(), "4<size=75>MPH</size>");
}

TEST_F(Flight, AStartWhileTheLoopRunsRampsUpAgainWithOneLoop) {
    cruise();
    const std::size_t sequences = race.engine().scheduler().count();
    race.levels().startMoving();  // the next level: the speed loop still flies on
    race.harness.seconds(0.2);
    for (int frame = 0; frame < 60; ++frame) {
        race.harness.frames(1);
        ASSERT_LT(race.speed(), race.levels().baseSpeed) << frame;  // the new ramp shows
    }
    race.harness.seconds(1.3);
    EXPECT_EQ(race.engine().scheduler().count(), sequences);  // one speed loop, as before
    EXPECT_GT(race.speed(), race.levels().baseSpeed);
}

TEST_F(Flight, RampWhoseTweenWasStoppedStillHandsOverToTheSpeedLoop) {
    race.levels().startMoving();
    race.harness.seconds(0.5);
    race.engine().tweens().stopAll();  // as on the way back to the menu
    const float stalled = race.levels().rampValue;
    race.harness.seconds(1.0);
    EXPECT_FLOAT_EQ(race.levels().rampValue, stalled);  // the ramp holds until its 2 s are over
    EXPECT_LT(race.speed(), race.levels().baseSpeed);
    race.harness.seconds(1.0);
    const float floor = race.levels().baseSpeed;
    for (int frame = 0; frame < 120; ++frame) {
        race.harness.frames(1);
        // The speed loop runs: drag never keeps the body below the floor.
        ASSERT_GT(race.speed(), floor * (1.0f - 0.25f * kStep) - 1e-4f) << frame;
    }
}

TEST_F(Flight, SpeedNeverStaysBelowTheFloor) {
    cruise();
    const float floor = race.levels().baseSpeed;
    for (int frame = 0; frame < 600; ++frame) {
        race.harness.frames(1);
        // Drag may take the body just under the floor within a frame; the next pass lifts it.
        ASSERT_GT(race.speed(), floor * (1.0f - 0.25f * kStep) - 1e-4f);
        ASSERT_LE(race.speed(), floor + 0.1f + 1e-4f);
    }
}

TEST_F(Flight, ReadoutShowsTwoBelowThreeAndTopSpeedCountsFromThree) {
    race.levels().baseSpeed = 0.5f;  // a floor low enough to show every read-out
    cruise();
    StatsManagerScript& stats = *race.course.stats;
    stats.resetStats();
    struct Case {
        float speed;
        const char* shown;
        int topSpeed;
    };
    const Case cases[] = {
        {0.6f, "2<size=75>MPH</size>", 0},  {1.0f, "2<size=75>MPH</size>", 0},
        {2.99f, "2<size=75>MPH</size>", 0}, {3.0f, "3<size=75>MPH</size>", 3},
        {7.9f, "7<size=75>MPH</size>", 7},  {5.2f, "5<size=75>MPH</size>", 7},
    };
    for (const Case& c : cases) {
        race.body().velocity = {0.0f, 0.0f, c.speed};
        race.harness.frames(1);
        EXPECT_EQ(readout(), c.shown) << c.speed;
        EXPECT_EQ(stats.topSpeed, c.topSpeed) << c.speed;
    }
}

TEST_F(Flight, DistanceLabelCountsDownAndKeepsItsTextOffTheRun) {
    cruise();
    race.harness.frames(1);
    const float left = race.levels().goalDistance - race.course.bird->position().z;
    EXPECT_EQ(race.levels().distanceDifference->text,
              std::to_string(static_cast<int>(std::floor(left))) + "M");

    race.board->startedLevel = false;
    const std::string kept = race.levels().distanceDifference->text;
    race.harness.seconds(3.0);
    EXPECT_EQ(race.levels().distanceDifference->text, kept);

    // Past the goal the label keeps the last distance it showed.
    race.board->startedLevel = true;
    race.board->levelStarted = false;  // no finish sequence
    race.course.worldCam->transform.localPosition.z = race.levels().goalDistance + 5.0f;
    race.harness.frames(2);
    EXPECT_EQ(race.levels().distanceDifference->text, kept);
}

TEST_F(Flight, ProgressFollowsTheCameraTowardsTheGoal) {
    cruise();
    race.course.worldCam->transform.localPosition.z = 55.0f;  // half way to 110
    race.harness.seconds(0.2);
    // The bar follows in 0.1-s steps, a few hundredths behind the flying camera.
    EXPECT_NEAR(race.levels().progressGoal->value, race.cameraZ() / 110.0f, 0.02f);
}

TEST_F(Flight, BoostLowersTheDragPushesOnceAndRestoresTheDrag) {
    cruise();
    platform::Rigidbody& body = race.body();
    auto* flap = race.levels().birdAnim;
    const int flapsBefore = flap->triggerCount("Flap");
    const float mass = body.mass;

    race.boost(10);  // frame F
    EXPECT_FLOAT_EQ(body.drag, 0.1f);
    EXPECT_FLOAT_EQ(race.levels().speedBonus, 30.0f);
    EXPECT_EQ(flap->triggerCount("Flap"), flapsBefore + 1);
    EXPECT_EQ(race.voices("flap"), 0u);

    const float before = race.speed();
    race.harness.frames(1);  // F+1: the flap sound and one step of force 30
    EXPECT_EQ(race.voices("flap"), 1u);
    EXPECT_NEAR(race.speed(), (before + 30.0f * kStep / mass) * (1.0f - 0.1f * kStep), 1e-3f);

    race.harness.frames(89);  // F+90: the low drag holds for 1.5 s after the push
    EXPECT_FLOAT_EQ(body.drag, 0.1f);
    race.harness.frames(1);  // F+91: the drag tween starts from 0.1
    EXPECT_FLOAT_EQ(body.drag, 0.1f);
    race.harness.frames(45);
    EXPECT_GT(body.drag, 0.1f);
    EXPECT_LT(body.drag, 0.25f);
    race.harness.frames(45);  // F+181: back at 0.25
    EXPECT_FLOAT_EQ(body.drag, 0.25f);
}

// A word in the first two seconds: the ramp's next steps would set the speed back to the
// ramp value; the push is kept and only drag slows it.
TEST_F(Flight, ABoostDuringTheRampUpKeepsItsPush) {
    race.levels().startMoving();
    race.harness.seconds(0.5);
    race.boost(10);
    race.harness.frames(2);  // the push has landed
    const float pushed = race.speed();
    ASSERT_GT(pushed, race.levels().baseSpeed + 0.1f);
    constexpr int kLater = 30;  // three of the ramp's steps
    race.harness.frames(kLater);
    EXPECT_NEAR(race.speed(), pushed * std::pow(1.0f - 0.1f * kStep, kLater), 1e-3f);
    // The ramp ends on time and hands over to the speed loop, which keeps the floor.
    race.harness.seconds(2.0);
    EXPECT_GT(race.speed(), race.levels().baseSpeed);
}

TEST_F(Flight, BoostWithoutABodyStillFlapsAndSetsItsForce) {
    auto* flap = race.levels().birdAnim;
    const int flapsBefore = flap->triggerCount("Flap");
    platform::Object* camera = race.board->worldCam;
    race.board->worldCam = nullptr;  // the course is not there
    race.boost(4);
    EXPECT_FLOAT_EQ(race.levels().speedBonus, 12.0f);
    EXPECT_EQ(flap->triggerCount("Flap"), flapsBefore + 1);
    race.harness.frames(1);
    EXPECT_EQ(race.voices("flap"), 1u);
    race.board->worldCam = camera;
}

TEST_F(Flight, FiveLetterPointsVisiblySpeedTheBirdUp) {
    cruise();
    const float cruising = race.speed();
    race.boost(5);
    race.harness.frames(2);
    EXPECT_GT(race.speed(), cruising + 5.0f);
    race.harness.frames(1);
    EXPECT_EQ(readout(), std::to_string(static_cast<int>(race.speed())) + "<size=75>MPH</size>");
}

TEST_F(Flight, ANewWordSetsTheDragBackWhileAnEarlierBoostRelaxesIt) {
    cruise();
    race.boost(1);
    race.harness.seconds(1.0);  // the first boost's drag tween is under way
    EXPECT_GT(race.body().drag, 0.1f);
    race.boost(1);
    EXPECT_FLOAT_EQ(race.body().drag, 0.1f);
}

TEST_F(Flight, StopHaltsTheFlightButABoostInFlightStillPushes) {
    cruise();
    race.boost(5);
    race.levels().stopMoving();
    EXPECT_EQ(race.speed(), 0.0f);
    const std::string frozen = readout();
    race.harness.frames(1);  // the boost runs on the board: its push still comes
    const float pushed = race.speed();
    EXPECT_GT(pushed, 1.0f);
    race.harness.seconds(2.0);
    EXPECT_EQ(readout(), frozen);     // the speed loop no longer runs
    EXPECT_LT(race.speed(), pushed);  // and nothing lifts the body to the floor
}

TEST_F(Flight, FinishStartsOnceWhenTheGoalIsPassed) {
    cruise();
    race.course.worldCam->transform.localPosition.z = race.levels().goalDistance - 0.5f;
    race.framesUntil([&] { return race.levels().winning; }, 120);
    ASSERT_TRUE(race.levels().winning);
    EXPECT_EQ(race.voices("win"), 1u);
    race.harness.seconds(1.5);  // the loop goes on behind the end card until the glide
    EXPECT_EQ(race.voices("win"), 1u);
    EXPECT_GT(race.speed(), race.levels().baseSpeed);
    EXPECT_TRUE(race.engine().findAllWithTag("Goal").empty());  // the course was cleared
}

TEST_F(Flight, GoalPassedWithoutARunSetsWinningOnly) {
    race.board->levelStarted = false;
    cruise();
    race.course.worldCam->transform.localPosition.z = race.levels().goalDistance;
    race.harness.frames(2);
    EXPECT_TRUE(race.levels().winning);
    EXPECT_EQ(race.voices("win"), 0u);
    EXPECT_EQ(race.engine().findAllWithTag("Goal").size(), 1u);
}

TEST_F(Flight, FinishInTheTutorialHandsOverInsteadOfClearingTheCourse) {
    race.board->tutorialOn = true;
    cruise();
    race.course.worldCam->transform.localPosition.z = race.levels().goalDistance;
    race.harness.seconds(1.0);
    EXPECT_EQ(race.voices("win"), 1u);
    EXPECT_EQ(race.engine().findAllWithTag("Goal").size(), 1u);
}

}  // namespace
