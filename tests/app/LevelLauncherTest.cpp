// Starting a chosen level: the selection, the course, the countdown and play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "support/Harness.hpp"
#include "support/RecordingDevice.hpp"

namespace {

using plumtrel::LevelManagerScript;

struct Launch {
    platform::Harness harness{9};

    explicit Launch(int level) {
        plumtrel::addSounds(harness.engine());
        plumtrel::addGameScenes(harness.engine(), level);
        harness.engine().scenes().loadNow("gameScene1");
    }
};

TEST(LevelLauncher, TheLevelNumberGivesTheWorldAndThePlaceInIt) {
    struct Case {
        int level, world, place;
    };
    for (Case c : {Case{1, 0, 0}, Case{10, 0, 9}, Case{11, 1, 0}, Case{20, 1, 9}, Case{80, 7, 9}}) {
        Launch launch(c.level);
        launch.harness.frames(2);
        const LevelManagerScript& course = *LevelManagerScript::instance;
        EXPECT_EQ(course.currentWorld, c.world) << c.level;
        EXPECT_EQ(course.currentLevel, c.place) << c.level;
        EXPECT_EQ(course.levelID, c.level);
        EXPECT_FLOAT_EQ(course.goalDistance, course.worldDistanceArray[c.place]) << c.level;
        EXPECT_GT(course.goalDistance, 0.0f);
        EXPECT_EQ(plumtrel::PlayerScript::instance->selectedWorld, c.world + 1);
    }
}

TEST(LevelLauncher, PlayOpensThroughTheCountdownWithTheLevelsClockAndHand) {
    Launch launch(13);
    launch.harness.frames(2);
    const plumtrel::Master& board = *plumtrel::Master::master;
    const plumtrel::StatsManagerScript& stats = *plumtrel::StatsManagerScript::instance;
    const LevelManagerScript& course = *LevelManagerScript::instance;
    const auto& world = course.allWorlds[static_cast<std::size_t>(course.currentWorld)];
    EXPECT_FALSE(board.startedLevel);  // "READY" and "GO!" come first
    EXPECT_FALSE(stats.timeStarted);
    launch.harness.seconds(1.1);  // "GO!" starts the clock
    EXPECT_TRUE(stats.timeStarted);
    EXPECT_FLOAT_EQ(stats.timerEnd, world.timeLevel + 2 * world.timeInterval);
    EXPECT_FALSE(board.startedLevel);
    launch.harness.seconds(0.7);  // play opens 0.75 s after "GO!"
    EXPECT_TRUE(board.levelStarted);
    EXPECT_TRUE(board.startedLevel);
    EXPECT_LT(stats.timer, stats.timerEnd);
    // The first hand is dealt half a second after the bird sets off, one letter per slot.
    int dealt = 0;
    for (platform::Object* tile : board.tiles)
        dealt += tile->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(dealt, world.numOfLetters);
    EXPECT_EQ(board.lettersInHand.size(), static_cast<std::size_t>(world.numOfLetters));
}

// The metres still to fly show from "GO!" on, long before the flight has sped up and its
// speed loop takes the read-out over.
TEST(LevelLauncher, TheDistanceToTheGoalShowsFromGo) {
    Launch launch(1);
    launch.harness.frames(2);
    const plumtrel::StatsManagerScript& stats = *plumtrel::StatsManagerScript::instance;
    const LevelManagerScript& course = *LevelManagerScript::instance;
    for (int frame = 0; !stats.timeStarted && frame < 5 * 60; ++frame)
        launch.harness.frames(1);
    ASSERT_TRUE(stats.timeStarted);  // the frame of "GO!"
    launch.harness.frames(1);
    const float birdZ = plumtrel::Master::master->bird->position().z;
    const auto left = static_cast<long long>(std::floor(course.goalDistance - birdZ));
    EXPECT_EQ(course.distanceDifference->text, std::to_string(left) + "M");
}

// The phone's screen stays on while the level plays and is let go when the player goes back
// to the menu.
TEST(LevelLauncher, TheScreenStaysAwakeWhilePlayLastsAndSleepsOnTheMenu) {
    Launch launch(3);
    testing_support::RecordingDevice::Log phone;
    testing_support::RecordingDevice::installInto(launch.harness.engine(), phone);
    launch.harness.seconds(1.8);  // "READY", "GO!", then play opens
    ASSERT_TRUE(plumtrel::Master::master->levelStarted);
    EXPECT_EQ(phone.screen, (std::vector<std::string>{"awake"}));
    launch.harness.seconds(5.0);
    EXPECT_EQ(phone.screen.size(), 1u);  // asked once, not every frame
    ASSERT_TRUE(plumtrel::UIManagerScript::instance->startMenuTransition());
    launch.harness.seconds(1.0);
    EXPECT_EQ(phone.screen, (std::vector<std::string>{"awake", "asleep"}));
}

}  // namespace
