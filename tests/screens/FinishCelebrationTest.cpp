// The show around a level's end in the real game scene: the level's own score on the HUD, NEW
// BEST, the failed run's figures, the clock's ticks and the countdown's beeps, the HUD under the
// result, and nothing of the celebration left once the player has gone on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Input.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/LevelGame.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "screens/level/FinishCelebration.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

struct Game : screens_test::LevelGame {
    explicit Game(int level) : LevelGame(level, 7) {
        until([&] { return board().startedLevel && !board().lettersInHand.empty(); });
    }
    FinishCelebration& celebration() { return *screens().celebration; }
    int plays(const char* sound) {
        const auto& plays = harness.engine().audio().plays();
        const auto found = plays.find(sound);
        return found == plays.end() ? 0 : found->second;
    }

    // A word of the level: its letters laid out as the hand, typed and checked.
    void spell(const std::string& word) {
        std::vector<std::string> hand;
        for (std::size_t i = 0; i < board().lettersInHand.size(); ++i)
            hand.push_back(i < word.size() ? std::string(1, word[i]) : "e");
        board().layOutHand(hand);
        harness.type(word);
        harness.tap("CheckButton");
        harness.seconds(0.5);
    }
    void reachTheGoal() {
        board().worldCam->transform.localPosition.z = course().goalDistance + 1.0f;
        until([&] { return screens().phase.current() == Phase::Result; });
    }
    void toTheEndCard() {
        harness.seconds(1.5);
        harness.tap("nextButton");
        harness.seconds(3.0);
    }
    // The level's score as its words would have made it: on the HUD and the end card.
    void scoreLevel(int score) {
        board().levelScore = score;
        stats().totalScore = score;
    }
    bool onTheMenu() {
        return screens().phase.current() == Phase::Menu && screens().phase.atRest();
    }
    void runOutAndDecline() {
        stats().timer = 0.5f;
        until([&] { return stats().isShowingVideo; });
        harness.tap("noThanksButton");
        until([&] { return screens().phase.current() == Phase::Result; });
        harness.seconds(0.5);
    }
};

TEST(FinishCelebration, TheHudShowsTheLevelsOwnScoreFromZeroOnEveryLevel) {
    Game game(1);
    game.spell("cat");
    const int firstLevel = game.board().levelScore;
    ASSERT_GT(firstLevel, 0);
    EXPECT_EQ(game.board().Score->text, std::to_string(firstLevel));
    game.reachTheGoal();
    game.toTheEndCard();
    game.harness.tap("nextLevelButton");
    game.until([&] { return game.screens().phase.current() == Phase::Play; });
    EXPECT_EQ(game.course().levelID, 2);
    EXPECT_EQ(game.board().levelScore, 0);
    EXPECT_EQ(game.board().Score->text, "0");
    EXPECT_EQ(game.board().topScore->text, "0");  // level 2's best; level 1's was kept
    EXPECT_EQ(game.harness.engine().settings().getInt("LevelBest1"), firstLevel);

    game.spell("dog");
    const int secondLevel = game.board().levelScore;
    EXPECT_EQ(game.board().Score->text, std::to_string(secondLevel));
    EXPECT_EQ(game.board().myScore, firstLevel + secondLevel);  // the game's running total
    EXPECT_EQ(game.stats().totalScore, secondLevel);            // the end card's SCORE
}

TEST(FinishCelebration, NewBestOnlyWhenTheLevelsBestIsBeaten) {
    struct Case {
        int stored;  // the level's best before the run; -1 for none
        bool newBest;
        int storedAfter;
    };
    const Case cases[] = {{-1, true, 50}, {49, true, 50}, {50, false, 50}, {80, false, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Game game(1);
        if (c.stored >= 0)
            game.harness.engine().settings().setInt("LevelBest1", c.stored);
        game.scoreLevel(50);
        game.reachTheGoal();
        EXPECT_EQ(game.endcard().newBest, c.newBest);
        EXPECT_EQ(game.harness.engine().settings().getInt("LevelBest1"), c.storedAfter);
        game.toTheEndCard();
        EXPECT_FLOAT_EQ(game.celebration().newBestBanner->alpha(), c.newBest ? 1.0f : 0.0f);
        EXPECT_EQ(game.celebration().scoreValue->text, "50<size=75>PTS</size>");
    }
}

TEST(FinishCelebration, TheScoreCountsUpOnTheEndCardAndNewBestComesAsItLands) {
    Game game(1);
    game.scoreLevel(200);
    game.reachTheGoal();
    game.harness.seconds(1.5);
    game.harness.tap("nextButton");
    // The end card fills its boxes 1.05 s after NEXT, then the score counts for 0.8 s.
    game.until([&] { return game.celebration().counting(); });
    game.harness.seconds(0.3);
    const std::string midway = game.celebration().scoreValue->text;
    EXPECT_NE(midway, "0<size=75>PTS</size>");
    EXPECT_NE(midway, "200<size=75>PTS</size>");
    EXPECT_FLOAT_EQ(game.celebration().newBestBanner->alpha(), 0.0f);
    game.harness.seconds(1.0);
    EXPECT_EQ(game.celebration().scoreValue->text, "200<size=75>PTS</size>");
    EXPECT_FLOAT_EQ(game.celebration().newBestBanner->alpha(), 1.0f);
}

TEST(FinishCelebration, AFailedRunStoresNoBestAndShowsItsFiguresAndTheWayToTheMenu) {
    Game game(2);
    game.spell("cat");
    game.board().worldCam->transform.localPosition.z = game.course().goalDistance - 40.0f;
    game.runOutAndDecline();
    EXPECT_EQ(game.screens().completeText->text, "FAILED");
    EXPECT_FALSE(game.endcard().newBest);
    EXPECT_FALSE(game.harness.engine().settings().has("LevelBest2"));

    const float flown = game.board().bird->position().z;
    const auto& values = game.celebration().failedValues;
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0]->text, std::to_string(game.board().levelScore));
    EXPECT_EQ(values[1]->text, "1");
    EXPECT_EQ(values[2]->text, std::to_string(static_cast<int>(std::floor(flown))) + "M");
    const int shortBy = static_cast<int>(std::floor(game.course().goalDistance - flown));
    EXPECT_GT(shortBy, 0);
    EXPECT_EQ(game.celebration().shortText->text, std::to_string(shortBy) + "M SHORT OF THE GOAL");
    EXPECT_TRUE(game.celebration().failedFigures->activeInHierarchy());
    EXPECT_FLOAT_EQ(game.celebration().shortText->alpha(), 1.0f);

    // The double-coins offer, when a failed run has it, stands clear above the figures.
    platform::Object& offer = *game.screens().doubleCoinButton;
    const platform::Object& box = game.celebration().failedUI.front()->object();
    const float offerBottom = offer.anchoredPosition().y - offer.rect()->sizeDelta.y * 0.5f;
    const float boxesTop = game.celebration().failedFigures->anchoredPosition().y +
                           box.anchoredPosition().y + box.rect()->sizeDelta.y * 0.5f;
    EXPECT_GT(offerBottom, boxesTop);

    EXPECT_TRUE(game.harness.object("RetryButton").get<platform::Button>()->interactable);
    game.harness.tap("failedMenuButton");
    game.until([&] { return game.onTheMenu(); }, 10.0);
    EXPECT_FLOAT_EQ(game.celebration().shortText->alpha(), 0.0f);
}

TEST(FinishCelebration, TheClockTicksEachSecondUnderTenAndStopsAtTheEnd) {
    {
        Game game(1);
        game.stats().timer = 10.5f;
        game.harness.seconds(0.4);
        EXPECT_EQ(game.plays("tick"), 0);  // 10.1 s
        game.harness.seconds(0.2);
        EXPECT_EQ(game.plays("tick"), 1);  // under 10
        game.harness.seconds(1.0);
        EXPECT_EQ(game.plays("tick"), 2);  // under 9
        // Run out: a tick at every whole second down to 1, none at 0 nor under the offer.
        game.until([&] { return game.stats().isShowingVideo; });
        EXPECT_EQ(game.plays("tick"), 10);
        game.harness.seconds(3.0);
        EXPECT_EQ(game.plays("tick"), 10);
    }
    Game won(1);
    won.stats().timer = 9.5f;
    won.harness.seconds(0.6);
    EXPECT_EQ(won.plays("tick"), 1);
    won.reachTheGoal();
    won.harness.seconds(3.0);
    EXPECT_EQ(won.plays("tick"), 1);  // the finish stopped the clock and its ticks
}

TEST(FinishCelebration, TheCountdownBeepsAndACompleteLevelPlaysItsFanfare) {
    Game game(1);  // through READY and GO! already
    EXPECT_EQ(game.plays("beep"), 1);
    EXPECT_EQ(game.plays("go"), 1);
    EXPECT_EQ(game.plays("fanfare"), 0);
    game.reachTheGoal();
    game.harness.seconds(0.4);
    EXPECT_EQ(game.plays("fanfare"), 0);
    game.harness.seconds(0.2);
    EXPECT_EQ(game.plays("fanfare"), 1);
}

TEST(FinishCelebration, AFailedRunHasNoFanfare) {
    Game failed(1);
    failed.runOutAndDecline();
    failed.harness.seconds(2.0);
    EXPECT_EQ(failed.plays("fanfare"), 0);
}

TEST(FinishCelebration, TheHudsPillsAndCountersGoUnderTheResultAndComeBackWithPlay) {
    Game game(1);
    const auto& backings = game.screens().hudBackings;
    ASSERT_FALSE(backings.empty());
    const auto all = [&](auto test) {
        for (const UIManagerScript::Backing& backing : backings) {
            if (!test(*backing.graphic, backing.shown()))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(all([](platform::Graphic& g, float shown) { return g.alpha() == shown; }));
    game.reachTheGoal();
    game.harness.seconds(0.3);
    EXPECT_TRUE(all([](platform::Graphic& g, float) { return g.alpha() == 0.0f; }));
    game.toTheEndCard();
    EXPECT_TRUE(all([](platform::Graphic& g, float) { return g.alpha() == 0.0f; }));
    game.harness.tap("nextLevelButton");
    game.until([&] { return game.screens().phase.current() == Phase::Play; });
    game.harness.seconds(0.3);
    for (const UIManagerScript::Backing& backing : backings) {
        EXPECT_FLOAT_EQ(backing.graphic->alpha(), backing.shown())
            << backing.graphic->object().name();
    }
}

// Not only the pieces the screens collected: nothing of the in-level display is left standing
// under the result panel as an empty shape (the read-outs' rims, the place, the bar's plate).
TEST(FinishCelebration, NothingOfTheInLevelDisplayShowsUnderTheResult) {
    Game game(1);
    game.reachTheGoal();
    game.harness.seconds(0.3);
    std::vector<std::string> showing;
    game.screens().gameUIParent->visit([&](platform::Object& part) {
        auto* graphic = part.get<platform::Graphic>();
        const bool shrunk = part.transform.localScale.x == 0.0f;  // the race bubble at rest
        if (graphic != nullptr && part.activeInHierarchy() && !shrunk && graphic->alpha() > 0.0f)
            showing.push_back(part.name());
    });
    EXPECT_EQ(showing, std::vector<std::string>{});
}

// Leaving the level's end at any moment of its show (the confetti in the air, a star in flight,
// the score counting) leaves none of it behind.
TEST(FinishCelebration, NothingOfTheCelebrationIsLeftAfterLeaving) {
    struct Case {
        const char* moment;
        double afterGoal;  // seconds from the goal to the back key; < 0: after NEXT
    };
    // NEXT starts the way to the end card 0.1 s after its press: the end card is at rest, and
    // takes the back key, from 1.15 s on; the last star flies from 1.1 s to 1.3 s and the score
    // counts from 1.15 s to 1.95 s.
    const Case cases[] = {
        {"confetti in the air", 0.8}, {"stars in flight", -1.25}, {"score counting", -1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        Game game(1);
        platform::Object& stars = *game.endcard().starsParent;
        const platform::Vec3 middleStar = stars.child(1).transform.localPosition;
        game.scoreLevel(300);
        game.reachTheGoal();
        if (c.afterGoal > 0) {
            game.harness.seconds(c.afterGoal - 0.5);
        } else {
            game.harness.seconds(1.5);
            game.harness.tap("nextButton");
            game.harness.seconds(-c.afterGoal);
        }
        ASSERT_TRUE(game.screens().phase.atRest());
        game.harness.key(platform::Key::Escape);
        game.until([&] { return game.onTheMenu(); }, 10.0);

        platform::Tweens& tweens = game.harness.engine().tweens();
        FinishCelebration& celebration = game.celebration();
        for (platform::Image* piece : celebration.confetti) {
            EXPECT_FLOAT_EQ(piece->alpha(), 0.0f);
            EXPECT_FALSE(tweens.isTweening(piece) || tweens.isTweening(&piece->object()));
        }
        EXPECT_FALSE(celebration.counting());
        EXPECT_FLOAT_EQ(celebration.newBestBanner->alpha(), 0.0f);
        for (std::size_t i = 0; i < stars.childCount(); ++i) {
            EXPECT_FLOAT_EQ(stars.child(i).transform.localScale.x, 1.0f) << i;
            EXPECT_FALSE(tweens.isTweening(&stars.child(i))) << i;
        }
        EXPECT_FLOAT_EQ(stars.child(1).transform.localPosition.y, middleStar.y);
    }
}

// Near the goal the camera draws back so that the whole gate is seen as the bird flies through;
// the next run and the menu find it behind the bird again.
TEST(FinishCelebration, TheCameraFramesTheGoalAndIsBackBehindTheBirdForTheNextRun) {
    Game game(1);
    platform::Object& camera = *game.course().camera;
    const platform::Vec3 behind = game.course().cameraPlace;
    EXPECT_FLOAT_EQ(camera.transform.localPosition.z, behind.z);
    game.harness.seconds(2.5);  // past the ramp-up, into the speed loop
    game.board().worldCam->transform.localPosition.z = game.course().goalDistance - 40.0f;
    game.harness.seconds(0.2);
    EXPECT_FALSE(game.course().goalFramed());
    game.board().worldCam->transform.localPosition.z = game.course().goalDistance - 25.0f;
    game.harness.seconds(1.0);
    EXPECT_TRUE(game.course().goalFramed());
    EXPECT_LT(camera.transform.localPosition.z, behind.z - 5.0f);  // drawn back
    EXPECT_GT(camera.transform.localPosition.y, behind.y);         // and up
    game.until([&] { return game.screens().phase.current() == Phase::Result; });
    game.toTheEndCard();
    game.harness.tap("nextLevelButton");
    game.until([&] { return game.screens().phase.current() == Phase::Play; });
    EXPECT_FALSE(game.course().goalFramed());
    EXPECT_FLOAT_EQ(camera.transform.localPosition.z, behind.z);
    EXPECT_FLOAT_EQ(camera.transform.localPosition.y, behind.y);

    // Framed again, and the way to the menu leaves from there.
    game.harness.seconds(2.5);
    game.board().worldCam->transform.localPosition.z = game.course().goalDistance - 25.0f;
    game.harness.seconds(0.1);
    ASSERT_TRUE(game.course().goalFramed());
    game.harness.key(platform::Key::Escape);
    game.until([&] { return game.onTheMenu(); }, 10.0);
    EXPECT_FLOAT_EQ(camera.transform.localPosition.z, behind.z);
}

}  // namespace
