#include <gtest/gtest.h>

#include <sstream>

#include "RaceScene.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "race/TimeBands.hpp"

namespace {

using namespace race_test;

WorldTuning shippedTuning() {
    platform::Log log(false);
    return WorldTuning::load(platform::Resources(platform::Resources::defaultRoot()), log);
}

// A level of the shipped worlds started the way the screens start one: the course is laid
// out, the flight starts, the clock starts at "GO!" and play opens.
class LevelPlay {
  public:
    LevelPlay(int world, int level) : race(shippedTuning()) {
        race.player->highestLevel = 1;
        race.player->selectedWorld = world + 1;
        race.player->selectedLevel = world * 10 + level + 1;
        LevelManagerScript& levels = race.levels();
        levels.currentLevel = level;
        levels.initLevels(race.player->levelChoice());
        levels.makeGoals();
        race.course.scenery->spacingInt = 25;
        race.course.scenery->startSequence(race.course.scenery->makeWorlds());
        race.board->levelStarted = true;
        levels.startMoving();
        race.course.stats->UpdateTime(true);
        race.course.stats->resetStats();
        race.board->startedLevel = true;
    }

    // Plays with a word of `strength` every `period` seconds until the finish or the offer;
    // returns the seconds played.
    double play(int strength, double period) {
        const int wordEvery = static_cast<int>(period * 60.0);
        int frame = 0;
        while (!race.levels().winning && !race.course.stats->isShowingVideo && frame < 200 * 60) {
            if (frame > 0 && frame % wordEvery == 0)
                race.boost(strength);
            race.harness.frames(1);
            ++frame;
        }
        return frame / 60.0;
    }

    RaceScene race;
};

TEST(LevelPlay, AWordEveryFewSecondsReachesTheGoalInTime) {
    struct Case {
        int world;
        int level;
        int strength;   // of every word
        double period;  // seconds between words
    };
    // The clocks shorten from level to level, so the last world's last level needs the
    // stronger words that its larger hand allows. Every case wins with three seconds or more
    // to spare, so it still holds when a clock of the table moves by a second or a goal by
    // ten units.
    for (const Case c : {Case{0, 0, 7, 3.0}, Case{0, 9, 7, 3.0}, Case{3, 4, 7, 3.0},
                         Case{7, 9, 12, 2.5}, Case{0, 0, 7, 4.0}}) {
        LevelPlay level(c.world, c.level);
        const LevelManagerScript::oneWorld& world = level.race.levels().allWorlds.at(c.world);
        const double clock = world.timeLevel + c.level * world.timeInterval;
        const double seconds = level.play(c.strength, c.period);
        StatsManagerScript& stats = *level.race.course.stats;
        ASSERT_TRUE(level.race.levels().winning) << c.world << "/" << c.level;
        EXPECT_FALSE(stats.isShowingVideo);
        EXPECT_GT(stats.timer, 0.0f);
        // The win is ranked by the clock left as the bird reached the goal, this frame.
        EXPECT_EQ(level.race.endcard->stars, starsForTimeLeft(world, c.level, stats.timer));
        // A race against the clock: it takes a good part of the level's time, not all of it.
        EXPECT_GE(seconds, clock / 2.0) << c.world << "/" << c.level;
        EXPECT_LT(seconds, clock) << c.world << "/" << c.level;
        EXPECT_GT(stats.topSpeed, 10);
        level.race.harness.seconds(1.0);
        EXPECT_EQ(level.race.voices("win"), 1u);  // the finish ran once
        EXPECT_TRUE(level.race.engine().findAllWithTag("Goal").empty());
        // Kept in the test report: how long the level took.
        std::ostringstream name;
        name << "world" << c.world + 1 << "level" << c.level + 1 << "strength" << c.strength
             << "every" << c.period << "s";
        ::testing::Test::RecordProperty(name.str(), std::to_string(seconds));
    }
}

TEST(LevelPlay, WithoutWordsTheClockRunsOutAndDecliningEndsTheGame) {
    LevelPlay level(0, 0);
    const double seconds = level.play(0, 1000.0);
    StatsManagerScript& stats = *level.race.course.stats;
    ASSERT_TRUE(stats.isShowingVideo);
    EXPECT_NEAR(seconds, stats.timerEnd, 0.05);
    EXPECT_FALSE(level.race.levels().winning);
    EXPECT_EQ(level.race.endcard->stars, 0);
    EXPECT_FALSE(level.race.board->startedLevel);
    EXPECT_EQ(level.race.speed(), 0.0f);
    EXPECT_LT(level.race.cameraZ(), level.race.levels().goalDistance);

    // "No, thanks": the offer closes and the run ends through the board's game over.
    stats.hideVideo();
    level.race.board->GameOver();
    EXPECT_TRUE(level.race.harness.logged("GAME OVER"));
    level.race.harness.seconds(1.0);
    EXPECT_FALSE(stats.isShowingVideo);
    EXPECT_TRUE(level.race.engine().findAllWithTag("Goal").empty());
    EXPECT_EQ(level.race.endcard->stars, 0);
    EXPECT_EQ(level.race.harness.loggedCount("GAME OVER"), 1u);
}

TEST(LevelPlay, SceneryKeepsComingAlongTheWholeCourse) {
    LevelPlay level(1, 0);
    level.play(8, 4.0);
    ASSERT_TRUE(level.race.levels().winning);
    // The batches kept ahead of the camera and the passed pieces were removed.
    int ahead = 0;
    int behind = 0;
    for (platform::Object* piece : level.race.engine().findAllWithTag("World")) {
        if (piece->parent() != nullptr)
            continue;
        if (piece->position().z > level.race.cameraZ())
            ++ahead;
        else
            ++behind;
    }
    EXPECT_GE(ahead, 5);
    EXPECT_EQ(behind, 0);
    EXPECT_GT(level.race.course.worldMaker->position().z, level.race.cameraZ());
}

}  // namespace
