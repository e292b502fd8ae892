/*
 * Checks how a race is judged: the stars given at the goal, the player's place among the rival
 * birds, and how those rivals fly. A test builds a race scene, writes its inputs straight into it
 * (camera z as the player's progress, the clock left, the level), then calls checkPlace or runs
 * the harness for some frames or seconds and reads the results back. The fixtures build on each
 * other: the star tests need just the scene, the flight tests add access to one rival, and the
 * ranking tests add the clock start that sets the rivals off. A star verdict outlives the
 * checkPlace call that gave it.
 */
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::sort
#include <utility>    // Required for: std::pair
#include <vector>

#include "RaceScene.hpp"
#include "platform/core/Input.hpp"
#include "platform/world/Animator.hpp"
#include "race/TimeBands.hpp"
#include "race/course/BirdPathScript.hpp"
#include "race/rivals/EnemyScript.hpp"

namespace {

using namespace race_test;

// GoogleTest constructs a new fixture for each test, so stars, clock and rivals do not leak from
// one test to the next.
class Standing : public ::testing::Test {
  protected:
    Standing() {
        race.levels().makeWorld();
        race.levels().makeGoals();         // gold = 110
        race.course.stats->timer = 60.0f;  // a quick run: the clock left is in the top band
    }

    EnemyManagerScript& standing() { return *race.course.race; }
    // Only the camera is moved: checkPlace takes the player's distance from its z, so no flight
    // has to be simulated.
    void flyTo(float z) { race.course.worldCam->transform.localPosition.z = z; }

    RaceScene race;
};

// The order of the cases matters. Nothing resets the stars between them and a verdict sticks once
// given, so both cases short of 110 must come before the first one that reaches it.
TEST_F(Standing, ThreeStarsFromExactlyTheGoalOnwards) {
    struct Case {
        float z;
        int stars;
        const char* picture;
    };
    const Case cases[] = {{0.0f, 0, "stars-0"},
                          {109.99f, 0, "stars-0"},
                          {110.0f, 3, "stars-3"},
                          {250.0f, 3, "stars-3"}};
    for (const Case& c : cases) {
        flyTo(c.z);
        standing().checkPlace();
        EXPECT_EQ(race.endcard->stars, c.stars) << c.z;
        EXPECT_EQ(standing().starsToShow->sprite, c.picture) << c.z;
    }
}

// The goal stays at 110 because makeGoals is not called again; currentLevel here shifts the time
// bounds alone. At place 3 they rise by 3 x 2 = 6 s, from 10 and 20 to 16 and 26, so 15.99 s earns
// one star and 16 s earns two.
TEST_F(Standing, AtTheGoalTheClockLeftIsRankedIntoTheTimeBands) {
    LevelManagerScript::oneWorld& world = race.levels().allWorlds.front();
    world.oneTime = 10.0f;
    world.twoTime = 20.0f;
    world.threeTime = 30.0f;
    world.difficultyMultiplier = 2;
    struct Case {
        int place;  // of the level in its world: raises every bound by place x 2 s
        float clockLeft;
        int stars;
        const char* picture;
    };
    const Case cases[] = {
        {0, 0.5f, 1, "stars-1"},   {0, 9.99f, 1, "stars-1"}, {0, 10.0f, 2, "stars-2"},
        {0, 19.99f, 2, "stars-2"}, {0, 20.0f, 3, "stars-3"}, {0, 45.0f, 3, "stars-3"},
        {3, 15.99f, 1, "stars-1"}, {3, 16.0f, 2, "stars-2"}, {3, 26.0f, 3, "stars-3"},
    };
    for (const Case& c : cases) {
        race.levels().currentLevel = c.place;
        // Without this the verdict of the previous case would stand and checkPlace would not rank
        // the new clock.
        standing().resetStars();
        race.course.stats->timer = c.clockLeft;
        flyTo(150.0f);
        standing().checkPlace();
        EXPECT_EQ(race.endcard->stars, c.stars) << c.place << " " << c.clockLeft;
        EXPECT_EQ(standing().starsToShow->sprite, c.picture) << c.place << " " << c.clockLeft;
    }
}

TEST_F(Standing, TheStarsAreRankedOnceAtTheGoalWhileTheClockRunsOn) {
    const LevelManagerScript::oneWorld& world = race.levels().allWorlds.front();
    race.course.stats->timer = world.twoTime + 0.5f;
    flyTo(150.0f);
    standing().checkPlace();
    // Ranked afresh, this time would fall in the lowest band and give one star, so the 3 below
    // shows that the second checkPlace kept the first verdict.
    race.course.stats->timer = world.oneTime - 0.5f;
    standing().checkPlace();
    EXPECT_EQ(race.endcard->stars, 3);
}

// Tests the band functions directly, without a scene. With multiplier 3, place 2 adds 6 s and
// place 9 adds 27 s, so the last bound moves from 30 to 57: 56.99 is still band 2, while 57 is
// kBeyondTheBands. Stars are the band plus one, except beyond the bands, where they stay at 3.
TEST(TimeBands, EachBoundBelongsToTheBandAboveItAndThreeStarsStayBeyondTheLast) {
    LevelManagerScript::oneWorld world;
    world.oneTime = 10.0f;
    world.twoTime = 20.0f;
    world.threeTime = 30.0f;
    world.difficultyMultiplier = 3;
    struct Case {
        int place;
        float clockLeft;
        int band, stars;
    };
    const Case cases[] = {
        {0, 0.0f, 0, 1},   {0, 10.0f, 1, 2}, {0, 29.99f, 2, 3}, {0, 30.0f, kBeyondTheBands, 3},
        {2, 15.99f, 0, 1}, {2, 16.0f, 1, 2}, {9, 56.99f, 2, 3}, {9, 57.0f, kBeyondTheBands, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(timeBand(world, c.place, c.clockLeft), c.band) << c.place << " " << c.clockLeft;
        EXPECT_EQ(starsForTimeLeft(world, c.place, c.clockLeft), c.stars) << c.clockLeft;
    }
}

// The first checkPlace earns stars at 200, past the goal at 110, so the zero afterwards comes from
// resetStars and not from a verdict that was missing all along.
TEST_F(Standing, ClockStartResetsTheVerdict) {
    flyTo(200.0f);
    standing().checkPlace();
    standing().resetStars();
    EXPECT_EQ(race.endcard->stars, 0);
    EXPECT_EQ(standing().starsToShow->sprite, "stars-0");
    race.harness.frames(1);
    EXPECT_FLOAT_EQ(standing().starsToShow->alpha(), 0.0f);
}

// While movingbird is set, checkPlace gives no stars even past the goal.
TEST_F(Standing, AMovingBirdKeepsTheVerdictUntilACourseReset) {
    standing().resetStars();
    standing().movingbird = true;
    flyTo(150.0f);
    standing().checkPlace();
    EXPECT_EQ(race.endcard->stars, 0);
    race.levels().resetWorld();
    EXPECT_FALSE(standing().movingbird);
    // No frame has run since resetWorld, so the camera still stands beyond the goal and the
    // cleared flag alone lets this call award the stars.
    standing().checkPlace();
    EXPECT_EQ(race.endcard->stars, 3);
}

// A change is noticed during a frame, by comparing currentPosition with tempPosition. Announcing
// it copies the new value into tempPosition, which is why the later frames stay silent and the
// count remains 1.
TEST_F(Standing, APositionChangeIsAnnouncedOnceWithABubblePulse) {
    int announced = 0;
    standing().OnVariableChange.push_back([&](int) { ++announced; });
    platform::Object& bubble = standing().raceBubble->object();
    standing().currentPosition = 2;
    race.harness.frames(1);
    EXPECT_EQ(standing().tempPosition, 2);
    race.harness.frames(10);
    EXPECT_EQ(announced, 1);
    EXPECT_GT(bubble.transform.localScale.x, 0.5f);
    race.harness.frames(19);  // nearly 0.5 s: grown to 1.5 and faded out
    EXPECT_NEAR(bubble.transform.localScale.x, 1.5f, 0.01f);
    EXPECT_NEAR(standing().raceBubble->alpha(), 0.0f, 0.01f);
    race.harness.frames(1);  // then it is put back at once, hidden, at half alpha
    EXPECT_FLOAT_EQ(bubble.transform.localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(standing().raceBubble->alpha(), 0.5f);
    EXPECT_EQ(announced, 1);
}

// With nobody listening, tempPosition is left at its old value, so the difference survives from
// frame to frame. The first frame after a subscriber joins then delivers place 3 to it.
TEST_F(Standing, WithoutSubscribersAChangeWaitsToBeAnnounced) {
    standing().OnVariableChange.clear();
    standing().currentPosition = 3;
    race.harness.frames(3);
    EXPECT_EQ(standing().tempPosition, 0);
    int heard = 0;
    standing().OnVariableChange.push_back([&](int position) { heard = position; });
    race.harness.frames(1);
    EXPECT_EQ(heard, 3);
}

// A rival bird of the course, with its body.
class Rival : public Standing {
  protected:
    platform::Object& bird() { return *race.course.rivals.front(); }
    EnemyScript& rival() { return *bird().get<EnemyScript>(); }
    platform::Rigidbody& body() { return *bird().get<platform::Rigidbody>(); }
};

TEST_F(Rival, StandsStillDuringARun) {
    const platform::Vec3 place = bird().position();
    // Moving the course does not launch the rivals. They wait for the clock, which this test
    // leaves stopped.
    race.levels().startMoving();
    race.harness.seconds(5.0);
    EXPECT_EQ(bird().position(), place);
}

// The rivals in a run: they leave with the clock, and the player is ranked among them.
class RaceOfRivals : public Rival {
  protected:
    std::vector<platform::Object*>& rivals() { return race.course.rivals; }
    void startTheClock() { race.course.stats->UpdateTime(true); }
};

TEST_F(RaceOfRivals, EachLeavesWithTheClockSpeedsUpAndReachesTheGoalAtItsMeanSpeed) {
    const float goal = race.levels().goalDistance;  // 110
    // The two lists are matched by index below, so a difference in size has to stop the test here.
    ASSERT_EQ(rivals().size(), standing().rivalSpeeds.size());
    std::vector<float> starts;
    for (platform::Object* bird : rivals())
        starts.push_back(bird->position().z);
    std::vector<std::pair<double, std::size_t>> arrivals;  // seconds after the clock's start
    // Distance to the goal over mean speed gives the due time. A rival starting at z 2 has 108
    // units to cover to the goal at 110.
    for (std::size_t i = 0; i < rivals().size(); ++i)
        arrivals.emplace_back((goal - starts[i]) / standing().rivalSpeeds[i], i);
    // Simulated time only runs forward, so the arrivals are visited from the earliest to the
    // latest, each time advancing by the difference.
    std::sort(arrivals.begin(), arrivals.end());
    startTheClock();
    double elapsed = 0.0;
    for (const auto& [due, i] : arrivals) {
        race.harness.seconds(due - elapsed);
        elapsed = due;
        // The tolerance is 4% of the goal distance, 4.4 units at 110.
        EXPECT_NEAR(rivals()[i]->position().z, goal, 0.04f * goal) << i;
    }
    // Slow off the start line, fast at the end: the first rival's speed has risen.
    EXPECT_GT(rivals().front()->get<platform::Rigidbody>()->velocity.z, standing().rivalSpeeds[0]);
}

TEST_F(RaceOfRivals, ThePlayersPlaceCountsTheRivalsAheadAndShowsOnTheScreen) {
    startTheClock();
    standing().stopRivals();  // the rivals wait on the start line: z 2, 2 and 5
    struct Case {
        float z;
        int place;
        const char* text;
    };
    // Place is one plus the number of rivals strictly ahead. At z 0 all three are ahead, giving
    // 4th; at z 2 the two rivals level with the player do not count, leaving the one at 5 and so
    // 2nd.
    for (const Case c :
         {Case{0.0f, 4, "4th"}, Case{2.0f, 2, "2nd"}, Case{2.5f, 2, "2nd"}, Case{5.5f, 1, "1st"}}) {
        flyTo(c.z);
        standing().checkPlace();
        EXPECT_EQ(standing().currentPosition, c.place) << c.z;
        EXPECT_EQ(standing().positionText->text, c.text) << c.z;
    }
    // The third rival moves from 5 to 8, so a player at 6, who would have led a moment ago, is
    // 2nd: places follow the current positions.
    rivals()[2]->setPosition({0.0f, 0.0f, 8.0f});
    flyTo(6.0f);
    standing().checkPlace();
    EXPECT_EQ(standing().positionText->text, "2nd");
}

// The rivals are back at their exact starts with zero velocity as soon as resetWorld returns,
// since no frame runs before the checks. Camera z 50 would lead all of them if ranking were
// active, so the place staying 4 shows that it waits for the clock.
TEST_F(RaceOfRivals, ANewRunPutsTheRivalsBackOnTheStartLineAndRanksNobodyUntilTheClock) {
    std::vector<platform::Vec3> starts;
    for (platform::Object* bird : rivals())
        starts.push_back(bird->position());
    startTheClock();
    race.harness.seconds(3.0);
    race.levels().resetWorld();
    for (std::size_t i = 0; i < rivals().size(); ++i) {
        EXPECT_EQ(rivals()[i]->position(), starts[i]) << i;
        EXPECT_EQ(rivals()[i]->get<platform::Rigidbody>()->velocity, platform::Vec3{}) << i;
    }
    EXPECT_EQ(standing().positionText->text, "4th");
    flyTo(50.0f);  // the bird before the clock: no race yet
    standing().checkPlace();
    EXPECT_EQ(standing().currentPosition, 4);
    race.harness.seconds(2.0);
    EXPECT_EQ(rivals().front()->position(), starts.front());
}

TEST_F(RaceOfRivals, AfterTheContinueTheRivalsFlyOnAtTheirPaceNotFromTheStart) {
    startTheClock();
    race.harness.seconds(4.0);
    race.levels().stopMoving();  // the out-of-time offer
    platform::Rigidbody& first = *rivals().front()->get<platform::Rigidbody>();
    EXPECT_EQ(first.velocity, platform::Vec3{});
    const float stoppedAt = rivals().front()->position().z;
    race.harness.seconds(1.0);
    EXPECT_FLOAT_EQ(rivals().front()->position().z, stoppedAt);
    race.levels().startMoving();  // the continue: the clock still runs
    // The clock still runs, so startMoving sets the rivals off again at once. The bound is well
    // above zero, to catch a rival that starts its slow acceleration over again.
    EXPECT_GT(first.velocity.z, 0.4f * standing().rivalSpeeds[0] + 0.5f);
    race.harness.seconds(1.0);
    EXPECT_GT(rivals().front()->position().z, stoppedAt);
}

// The velocity is set as soon as the sequence starts, before any frame. Drag is cleared so that
// nothing slows the body, and 3.5 s is longer than the 3 s after which a cooldown of 2 would flap.
TEST_F(Rival, NegativeCooldownOnlySetsTheCruise) {
    rival().startSequence(rival().startMoving(4.0f, 4, -1));
    const float speed = body().velocity.z;
    EXPECT_GE(speed, 3.5f);
    EXPECT_LE(speed, 4.5f);
    body().drag = 0.0f;
    race.harness.seconds(3.5);
    EXPECT_FLOAT_EQ(body().velocity.z, speed);
    EXPECT_EQ(bird().child(0).get<platform::Animator>()->triggerCount("Flap"), 0);
}

// Cooldown 2 gives a flap every 3 s. A flap sets the drag to 0.5, and each following second takes
// 0.1 off: 0.4 at 4 s, 0.3 at 5 s, then the next flap at 6 s. The extra frame moves the checks
// just past the whole seconds.
TEST_F(Rival, FlapsEveryCooldownPlusOneSecondsAndBleedsItsDrag) {
    auto* animator = bird().child(0).get<platform::Animator>();
    rival().startSequence(rival().startMoving(4.0f, 4, 2));
    race.harness.seconds(1.0);
    race.harness.frames(1);
    EXPECT_FLOAT_EQ(body().drag, 0.0f);  // already 0: it stays 0
    race.harness.seconds(2.0);           // 3 s: the counter has run down, a flap
    EXPECT_EQ(animator->triggerCount("Flap"), 1);
    EXPECT_FLOAT_EQ(body().drag, 0.5f);
    race.harness.seconds(1.0);
    EXPECT_NEAR(body().drag, 0.4f, 1e-5f);
    race.harness.seconds(1.0);
    EXPECT_NEAR(body().drag, 0.3f, 1e-5f);
    race.harness.seconds(1.0);  // 6 s: the next flap
    EXPECT_EQ(animator->triggerCount("Flap"), 2);

    rival().stopMovingBird();
    race.harness.seconds(1.0);
    EXPECT_EQ(body().velocity, platform::Vec3{});
}

// Cooldown 9 keeps the first flap 10 s away, so nothing raises the drag meanwhile. It goes from
// 0.15 to 0.05, and the next step stops at 0 instead of reaching -0.05.
TEST_F(Rival, DragNeverGoesBelowZero) {
    rival().startSequence(rival().startMoving(4.0f, 4, 9));
    body().drag = 0.15f;
    race.harness.seconds(1.0);
    race.harness.frames(1);
    EXPECT_NEAR(body().drag, 0.05f, 1e-5f);
    race.harness.seconds(1.0);
    EXPECT_FLOAT_EQ(body().drag, 0.0f);
}

TEST_F(Rival, DevelopmentKeysStartAndStopTheFlight) {
    // The keys are switched on before the first press; G then starts the flight and H stops it.
    race.harness.engine().input().setDevelopmentKeys(true);
    race.harness.key(platform::Key::G);
    EXPECT_GT(body().velocity.z, 3.0f);
    race.harness.key(platform::Key::H);
    race.harness.seconds(1.0);
    EXPECT_EQ(body().velocity, platform::Vec3{});
}

TEST_F(Standing, PathMarkerTravelsThroughThePointsOnKeyT) {
    platform::Object& holder = race.engine().create("path");
    auto& path = holder.add<BirdPathScript>();
    for (float x : {0.0f, 10.0f, 20.0f}) {
        platform::Object& point = holder.createChild("point");
        point.transform.localPosition = {x, 5.0f, 0.0f};
        path.pointsArray.push_back(&point.add<platform::Image>());
    }
    path.point = &holder.createChild("marker").add<platform::Image>();
    // The duration covers the whole path, not each leg: after about one second the marker is
    // already on the third point.
    path.duration = 1.0f;
    race.harness.frames(1);
    race.harness.engine().input().setDevelopmentKeys(true);
    race.harness.key(platform::Key::T);
    race.harness.seconds(1.0);
    race.harness.frames(1);
    EXPECT_EQ(path.point->object().position(), (platform::Vec3{20.0f, 5.0f, 0.0f}));
}

}  // namespace
