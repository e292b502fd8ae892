// The screens of a level's start and end in the real game scene: the countdown, the finish
// with its verdict and coins, the end card, and the way on to the next level or a replay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "platform/TempFolder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/RenderSettings.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/LevelGame.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

// LevelGame with the seed fixed at 3, plus the steps that take a level to its end. These steps
// wait on game state where they can and on seconds only where a transition has to pass.
struct Game : screens_test::LevelGame {
    explicit Game(int level, std::filesystem::path dataFolder = {})
        : LevelGame(level, 3, std::move(dataFolder)) {}
    PlayerScript& player() { return *PlayerScript::instance; }
    std::string countdown() { return screens().timer->text; }

    // Past the goal at once: the course's finish and the standing see the bird there.
    // With `clockLeft`, the bird gets there in the speed loop, which follows the flight's
    // two-second ramp-up, with that many seconds on the clock.
    void reachTheGoal(int coins = 0, std::optional<float> clockLeft = {}) {
        // The countdown's start sets the level's coins to zero, so the coins are written only once
        // letters are in hand. Written straight after loading, they could be wiped.
        until([&] { return !board().lettersInHand.empty(); });
        board().currentCoins = coins;
        if (clockLeft) {
            until([&] { return board().startedLevel; });
            harness.seconds(2.5);
            // Set after the 2.5 seconds of flight, not before, so that those seconds are not taken
            // off the value the caller asked for.
            stats().timer = *clockLeft;
        }
        board().worldCam->transform.localPosition.z = course().goalDistance + 1.0f;
        until([&] { return endcard().levelEnded; });
    }
    // The losing way to the end: the clock is cut to half a second, its end brings up the video
    // offer, and declining that offer ends the level. Without the tap the wait for levelEnded
    // would have nothing to end it.
    void runOutAndDecline(int coins) {
        until([&] { return !board().lettersInHand.empty(); });
        board().currentCoins = coins;
        stats().timer = 0.5f;
        until([&] { return stats().isShowingVideo; });
        harness.tap("noThanksButton");
        until([&] { return endcard().levelEnded; });
    }
    // The first wait lets the result come to rest, because a phase still arriving takes no press.
    // The second does the same for the end card, so that a caller can tap its buttons at once.
    void toTheEndCard() {
        harness.seconds(1.5);
        harness.tap("nextButton");
        harness.seconds(1.5);
    }
    // Reads the bytes on the disk rather than the game's own view of its data. A missing file
    // gives an empty string, which differs from the stored empty list that a failed level is
    // expected to show.
    std::string starsFile() {
        std::ifstream in(harness.dataFolder() / "levelData.json");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The -1 for an unknown title fails both kinds of check made here, equal to 0 and greater than
    // 0, so a renamed sound cannot pass as a silent one.
    float volumeOf(const char* title) {
        for (const auto& sound : AudioManagerScript::instance->allSounds) {
            if (sound.soundTitle == title)
                return sound.soundSource->volume;
        }
        return -1.0f;
    }
};

// Samples the countdown on both sides of its steps: blank at 0.4 s, READY at 0.6 s, GO! at 1.1 s
// and play open at 1.8 s. The sample times keep clear of the steps themselves, so a frame more or
// less does not matter.
TEST(Countdown, ReadyThenGoStartsTheClockAndPlayOpensThreeQuartersOfASecondLater) {
    Game game(1);
    game.harness.seconds(0.4);
    EXPECT_EQ(game.countdown(), "");
    game.harness.seconds(0.2);
    EXPECT_EQ(game.countdown(), "READY");
    EXPECT_FALSE(game.stats().timeStarted);
    game.harness.seconds(0.5);
    EXPECT_EQ(game.countdown(), "GO!");
    EXPECT_TRUE(game.stats().timeStarted);
    EXPECT_FALSE(game.board().startedLevel);
    EXPECT_FLOAT_EQ(game.stats().timer, game.stats().timerEnd);  // the clock waits for play
    game.harness.seconds(0.7);
    EXPECT_TRUE(game.board().startedLevel);
    EXPECT_EQ(game.countdown(), "");
}

TEST(Countdown, TheScoreAndTheLevelsCoinsAreZeroFromItsFirstStep) {
    Game game(1);
    game.harness.seconds(3.0);
    game.board().currentCoins = 7;
    game.board().scoreText->text = "7";
    // No frame runs between this call and the checks, so the zeroes must come from the sequence's
    // first step and not from a later one.
    game.screens().startSequence(game.screens().timerStart());
    EXPECT_EQ(game.board().currentCoins, 0);
    EXPECT_EQ(game.board().scoreText->text, "0");
}

TEST(Countdown, ASkippedCountdownStillOpensPlayAndTheNextOneCountsAgain) {
    Game game(1);
    // The skip is good for one countdown: it drops the READY text but still starts the clock and
    // opens play, and it is cleared on the way. The second sequence below therefore shows READY at
    // the same 0.6 s.
    game.screens().timerSkip = true;
    game.harness.seconds(0.6);
    EXPECT_EQ(game.countdown(), "");
    EXPECT_TRUE(game.board().startedLevel);
    EXPECT_TRUE(game.stats().timeStarted);
    EXPECT_FALSE(game.screens().timerSkip);
    game.screens().startSequence(game.screens().timerStart());
    game.harness.seconds(0.6);
    EXPECT_EQ(game.countdown(), "READY");
}

TEST(LevelEnd, AWonLevelIsStoredAndNextPlaysTheFollowingLevelWithoutAReload) {
    Game game(1);
    // The address is kept to compare after the move to level 2. A reload of the scene would build
    // another board.
    Master* board = &game.board();
    game.reachTheGoal(20);
    EXPECT_EQ(game.screens().completeText->text, "COMPLETE");
    EXPECT_EQ(game.starsFile(), "{ \"Items\": [{\"levelID\":1,\"numberOfStars\":3}] }");
    EXPECT_EQ(game.harness.engine().settings().getInt("Coins"), 20);
    EXPECT_EQ(game.player().selectedLevel, 2);
    EXPECT_TRUE(game.screens().nextButton->activeInHierarchy());
    EXPECT_FALSE(game.screens().retryLevelButton->activeInHierarchy());

    game.toTheEndCard();
    EXPECT_TRUE(game.screens().nextLevelButton->activeInHierarchy());
    EXPECT_FALSE(game.screens().retryLevelButton->activeInHierarchy());
    EXPECT_FALSE(game.screens().nextButton->activeInHierarchy());
    EXPECT_GT(game.volumeOf("winsong"), 0.0f);

    game.harness.tap("nextLevelButton");
    game.harness.tap("nextLevelButton");  // a second tap moves on no further
    game.harness.seconds(2.5);
    EXPECT_EQ(&game.board(), board);  // the same scene: the dictionary is not read again
    EXPECT_EQ(game.course().levelID, 2);
    EXPECT_EQ(game.course().levelText->text, "LEVEL 2");
    EXPECT_EQ(game.screens().levelEndText->text, "LEVEL 2");
    // The distances are indexed from zero by level, so level 2 is entry 1.
    EXPECT_FLOAT_EQ(game.course().goalDistance, game.course().worldDistanceArray[1]);
    const auto& world = game.course().allWorlds[0];
    // A world's first level has timeLevel on the clock. Level 2 is the second of its world and
    // gets one timeInterval on top.
    EXPECT_FLOAT_EQ(game.stats().timerEnd, world.timeLevel + world.timeInterval);
    EXPECT_TRUE(game.board().startedLevel);
    EXPECT_FALSE(game.endcard().levelEnded);
    EXPECT_FALSE(game.screens().endcardParent->activeInHierarchy());
    EXPECT_EQ(game.board().lettersInHand.size(), static_cast<std::size_t>(world.numOfLetters));
    EXPECT_FLOAT_EQ(game.volumeOf("winsong"), 0.0f);  // the level music again
    EXPECT_GT(game.volumeOf("song"), 0.0f);
}

// Four separate games share one data folder, so each starts from the stars the one before it
// stored. The last run earns 1 star after a 3, and the file must keep the 3 while the end card
// shows the 1.
TEST(LevelEnd, ALevelWonSlowlyEarnsFewerStarsAndAFasterReplayRaisesThem) {
    const testing_support::TempFolder dataFolder;  // one data folder for the four runs
    const std::filesystem::path folder = dataFolder.path();
    struct Run {
        float aboveBound;  // seconds left beyond the bound below (negative: short of oneTime)
        int band;          // 0: short of oneTime, 1: from oneTime on, 2: from twoTime on
        int stars;         // of the run, on the end card
        int stored;        // the best of the runs so far, in the stars file
    };
    // The half second above a bound leaves room for the frames that pass between writing the clock
    // and the finish. The bounds come from the world table, so the rows stay right when its times
    // are changed.
    const Run runs[] = {{-1.0f, 0, 1, 1}, {0.5f, 1, 2, 2}, {0.5f, 2, 3, 3}, {-1.0f, 0, 1, 3}};
    for (const Run& run : runs) {
        Game game(1, folder);
        const auto& world = game.course().allWorlds[0];
        // Indexed by band. Bands 0 and 1 share oneTime, and the sign of aboveBound decides the
        // side: -1 falls short of it for 1 star, +0.5 reaches it for 2.
        const float bounds[] = {world.oneTime, world.oneTime, world.twoTime};
        game.reachTheGoal(0, bounds[run.band] + run.aboveBound);
        EXPECT_EQ(game.endcard().stars, run.stars) << run.band;
        EXPECT_EQ(game.screens().completeText->text, "COMPLETE");
        EXPECT_EQ(game.starsFile(), "{ \"Items\": [{\"levelID\":1,\"numberOfStars\":" +
                                        std::to_string(run.stored) + "}] }")
            << run.band;
        game.toTheEndCard();
        // Time for the star burst to play out. Before that the alphas may still be on their way to
        // 1 or 0.
        game.harness.seconds(1.5);
        platform::Object& stars = *game.endcard().starsParent;
        for (int i = 0; i < 3; ++i) {
            const auto* earned = stars.child(static_cast<std::size_t>(i)).get<platform::Image>();
            EXPECT_FLOAT_EQ(earned->alpha(), i < run.stars ? 1.0f : 0.0f) << run.band << i;
        }
    }
}

TEST(LevelEnd, AFailedLevelShowsFailedAfterASecondPaysItsCoinsAndRetriesTheLevel) {
    Game game(4);
    game.runOutAndDecline(30);
    // The coins are paid as soon as the level ends, before the verdict is on the screen.
    EXPECT_EQ(game.harness.engine().settings().getInt("Coins"), 30);
    // 0.9 s and then 0.2 s bracket the one-second delay: nothing is shown before it, FAILED just
    // after it.
    game.harness.seconds(0.9);
    EXPECT_EQ(game.screens().completeText->text, "");
    game.harness.seconds(0.2);
    EXPECT_EQ(game.screens().completeText->text, "FAILED");
    EXPECT_TRUE(game.screens().retryLevelButton->activeInHierarchy());
    EXPECT_FALSE(game.screens().nextLevelButton->activeInHierarchy());
    EXPECT_FALSE(game.screens().nextButton->activeInHierarchy());
    EXPECT_EQ(game.starsFile(), "{ \"Items\": [] }");
    // A failed level leaves the selection where it was; a won one moves it on by one.
    EXPECT_EQ(game.player().selectedLevel, 4);

    game.harness.seconds(0.5);
    game.harness.tap("retryLevelButton");
    game.harness.seconds(1.5);
    EXPECT_EQ(game.countdown(), "READY");
    game.harness.seconds(1.5);
    EXPECT_FALSE(game.board().isOver);
    EXPECT_EQ(game.course().levelID, 4);
    EXPECT_TRUE(game.board().startedLevel);
    // Level 4 is entry 3. The retry has to set up the same course again, not the next one.
    EXPECT_FLOAT_EQ(game.course().goalDistance, game.course().worldDistanceArray[3]);
    EXPECT_FLOAT_EQ(game.volumeOf("winsong"), 0.0f);
}

// Crossing into another world changes more than the level number: the clock, the goal, the letters
// in hand and the sky all come from the new world's entry. Case counts worlds from 1 while
// allWorlds and currentWorld count from 0, so level 10 leads to level 11, world 2, index 1.
TEST(LevelEnd, TheLastLevelOfAWorldLeadsIntoTheNextWorld) {
    struct Case {
        int level, world, letters;
    };
    for (Case c : {Case{10, 2, 7}, Case{30, 4, 8}}) {
        Game game(c.level);
        game.reachTheGoal();
        game.toTheEndCard();
        game.harness.tap("nextLevelButton");
        game.harness.seconds(3.0);
        const auto& world = game.course().allWorlds[static_cast<std::size_t>(c.world - 1)];
        EXPECT_EQ(game.course().levelID, c.level + 1);
        EXPECT_EQ(game.course().currentWorld, c.world - 1);
        EXPECT_EQ(game.course().currentLevel, 0);
        EXPECT_EQ(game.player().selectedWorld, c.world);
        // The first level of a world already has one worldInterval added to its distance, although
        // it has no timeInterval on its clock.
        EXPECT_FLOAT_EQ(game.course().goalDistance, world.worldDistance + world.worldInterval);
        EXPECT_FLOAT_EQ(game.stats().timerEnd, world.timeLevel);
        EXPECT_EQ(game.board().lettersInHand.size(), static_cast<std::size_t>(c.letters));
        const platform::Material* sky = game.harness.engine().renderSettings().skybox;
        EXPECT_EQ(sky->colorProperty("_SkyTint"), world.sky) << c.level;
    }
}

// showEndcard is called twice in a row with no frame between. A second finish would pay the 10
// coins again, making 20, and could move the selection past level 2.
TEST(LevelEnd, OneFinishPerRun) {
    Game game(1);
    game.until([&] { return game.board().startedLevel; });
    game.board().currentCoins = 10;
    game.endcard().stars = 3;
    game.endcard().showEndcard();
    game.endcard().showEndcard();
    game.harness.seconds(0.1);
    EXPECT_EQ(game.harness.engine().settings().getInt("Coins"), 10);
    EXPECT_EQ(game.player().selectedLevel, 2);
}

// Calls showStars directly, without a finish, to look at the burst alone. Each star is an earned
// image with the unearned one as its first child, and once the burst is over one of the two is
// opaque and the other clear.
TEST(LevelEnd, TheStarBurstLightsTheEarnedStarsAndDimsTheRest) {
    Game game(1);
    game.endcard().stars = 2;
    game.endcard().showStars();
    game.harness.seconds(1.6);
    platform::Object& stars = *game.endcard().starsParent;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* earned = stars.child(i).get<platform::Image>();
        const auto* unearned = stars.child(i).child(0).get<platform::Image>();
        EXPECT_FLOAT_EQ(earned->alpha(), i < 2 ? 1.0f : 0.0f) << i;
        EXPECT_FLOAT_EQ(unearned->alpha(), i < 2 ? 0.0f : 1.0f) << i;
    }
}

// Sets each total to a different value, so that a box wired to the wrong total shows up. The order
// of the texts is the order of the boxes.
TEST(LevelEnd, TheStatisticsBoxesShowTheRunsTotalsInTheirExactTexts) {
    Game game(1);
    StatsManagerScript& stats = game.stats();
    stats.totalScore = 1234;
    stats.topSpeed = 17;
    stats.totalWords = 5;
    stats.totalLetters = 21;
    stats.totalTime = 42.0f;
    // 7.25 is exact in binary and lies halfway between 7.2 and 7.3. The expected "7.2" therefore
    // pins down how the tie is rounded to one decimal.
    stats.averagePointPerWord = 7.25f;
    stats.longestWord = "planet";
    game.screens().updateBoxes();
    std::vector<std::string> shown;
    for (platform::Object* box : game.screens().boxes)
        shown.push_back(box->child(1).get<platform::Text>()->text);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"1234<size=75>PTS</size>", "17<size=75>MPH</size>", "5",
                                        "21", "42.0 <size=50>SECS</size>", "7.2", "planet"}));
}

// A second press on a button that starts a sequence, before the first press's sequence is
// over, is the same press: one level on, one retry.
TEST(LevelEnd, ADoublePressOnNextOrRetryRunsItOnce) {
    struct Case {
        const char* button;
        bool won;
        int levelAfter;
    };
    for (Case c : {Case{"nextLevelButton", true, 2}, Case{"retryLevelButton", false, 1}}) {
        Game game(1);
        if (c.won) {
            game.reachTheGoal();
            game.toTheEndCard();
        } else {
            game.runOutAndDecline(0);  // a failed level offers the retry on its result
            game.harness.seconds(1.6);
        }
        game.harness.tap(c.button);
        game.harness.tap(c.button);
        // A few frames later the first press's sequence is under way. The third tap falls inside
        // it, while the second came straight after the first.
        game.harness.seconds(0.05);
        game.harness.tap(c.button);
        game.harness.seconds(3.0);
        EXPECT_EQ(game.course().levelID, c.levelAfter) << c.button;
        // After a retry the level is still 1 however often it ran, so the level alone proves
        // nothing there. The count of "restart" in the log does, and for Next it must be zero
        // because that way does not restart.
        EXPECT_EQ(game.harness.loggedCount("restart"), c.won ? 0u : 1u) << c.button;
    }
}

}  // namespace
