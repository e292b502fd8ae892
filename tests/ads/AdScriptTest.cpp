// The ads in the real game scene: the interstitial schedule, the review dialog at its levels,
// the continue and double-coins videos, and the faults that once froze the game or paid a
// reward that was not earned.
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::max

#include "ads/AdScript.hpp"
#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Settings.hpp"
#include "platform/sdk/HouseAdProvider.hpp"
#include "platform/sdk/Sdks.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

constexpr double kVideo = 3.0;   // seconds of a rewarded video in these tests
constexpr double kLinger = 0.5;  // and of the card after it
constexpr double kDelay = 2.0;   // before an interstitial can close

// The game scene with the house ads; the parameter (where used) says whether a video is
// watched to its end.
struct Ads : ::testing::TestWithParam<bool> {
    platform::Harness harness{5};
    std::vector<std::string> opened;  // links the game opened

    void start(const std::string& key = "key") {
        platform::ServiceSettings& settings = harness.engine().sdks().settings();
        settings.adAppKey = key;
        settings.rewardedSeconds = kVideo;
        settings.rewardedLinger = kLinger;
        settings.interstitialCloseDelay = kDelay;
        harness.engine().links().setLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 1);
        harness.engine().scenes().loadNow("gameScene1");
        harness.seconds(5);  // past the countdown
        ASSERT_TRUE(Master::master->startedLevel);
    }
    AdScript& ads() { return *AdScript::Instance; }
    double timeScale() { return harness.engine().time().timeScale(); }
    std::string cover() {
        const auto* top = harness.engine().covers().top();
        return top != nullptr ? top->kind : "";
    }
    // Runs the clock out, to the continue offer.
    void runOutOfTime() {
        StatsManagerScript::instance->timer = 0.05f;
        harness.frames(10);
        ASSERT_TRUE(StatsManagerScript::instance->isShowingVideo);
    }
    // Watches the video on show to its end, or closes it a second in; `shown` seconds of it
    // have passed already.
    void finishVideo(bool watch, double shown = 0.0) {
        if (watch) {
            harness.seconds(kVideo + kLinger + 0.05 - shown);
        } else {
            harness.seconds(std::max(0.0, 1.0 - shown));
            harness.tap("adCloseButton");
        }
        EXPECT_EQ(cover(), "");
        EXPECT_EQ(timeScale(), 1.0);
    }
};

TEST_F(Ads, EveryFourthRequestShowsAnInterstitialWhoseCloseButtonComesAfterItsDelay) {
    start();
    for (int request = 1; request <= 8; ++request) {
        ads().showInterstitial();
        const bool shown = request % 4 == 0;
        EXPECT_EQ(cover(), shown ? "interstitial" : "") << "request " << request;
        if (!shown)
            continue;
        EXPECT_EQ(timeScale(), 0.0);
        harness.seconds(kDelay - 0.1);
        EXPECT_EQ(harness.engine().find("adCloseButton"), nullptr);
        harness.seconds(0.2);
        harness.tap("adCloseButton");
        EXPECT_EQ(timeScale(), 1.0);
    }
}

TEST_F(Ads, TheHouseAdPaintsTheNextWorldsSkyGroundAndScenery) {
    start();
    for (int request = 1; request <= 4; ++request)
        ads().showInterstitial();
    ASSERT_EQ(cover(), "interstitial");
    platform::Object* art = harness.engine().find("AdArt");
    ASSERT_NE(art, nullptr);
    ASSERT_GT(art->childCount(), 5u);
    // A new player is promised world 2: its sky fades down to its haze, over its ground.
    const LevelManagerScript::oneWorld& next = LevelManagerScript::instance->allWorlds[1];
    const auto* sky = art->child(0).get<platform::Image>();
    ASSERT_TRUE(sky->topColor.has_value());
    EXPECT_EQ(*sky->topColor, next.sky);
    bool ground = false;
    for (std::size_t i = 0; i < art->childCount(); ++i) {
        const auto* image = art->child(i).get<platform::Image>();
        ground = ground || (image->topColor && *image->topColor == next.ground);
    }
    EXPECT_TRUE(ground);
    EXPECT_EQ(harness.engine().find("AdBadge"), nullptr);
}

TEST_F(Ads, AReviewLevelOpensTheDialogEachTimeAndLeavesTheCountAlone) {
    start();
    PlayerScript::instance->selectedLevel = 10;
    const float clock = StatsManagerScript::instance->timer;
    // Back key (as "later"), then each button: every time the dialog opens again.
    const struct {
        const char* press;  // a button's name, or "back"
        const char* logged;
    } answers[] = {{"back", "Later Button pressed"},
                   {"laterButton", "Later Button pressed"},
                   {"noButton", "No Button pressed"},
                   {"rateButton", "Rate Button pressed"}};
    for (const auto& answer : answers) {
        ads().showInterstitial();
        ASSERT_EQ(cover(), "dialog") << answer.press;
        harness.seconds(1);
        EXPECT_EQ(StatsManagerScript::instance->timer, clock) << "the game ran under the dialog";
        if (std::string(answer.press) == "back")
            harness.key(platform::Key::Escape);
        else
            harness.tap(answer.press);
        EXPECT_TRUE(harness.logged(answer.logged)) << answer.press;
        EXPECT_EQ(cover(), "");
        EXPECT_EQ(timeScale(), 1.0);
    }
    EXPECT_FALSE(harness.engine().quitRequested());
    EXPECT_EQ(opened, (std::vector<std::string>{harness.engine().sdks().settings().storeUrl}));

    PlayerScript::instance->selectedLevel = 11;
    for (int request = 1; request <= 4; ++request)
        ads().showInterstitial();
    EXPECT_EQ(cover(), "interstitial") << "the review requests moved the interstitial count";
}

TEST_P(Ads, TheContinueWatchedAddsTenSecondsWithAFreshHandAndClosedEarlyEndsTheRun) {
    const bool watch = GetParam();
    start();
    runOutOfTime();
    Master& board = *Master::master;
    const auto handBefore = board.lettersInHand;
    ads().checkWatched = true;  // left over from an earlier video: it must not pay this one
    ads().coinDouble = false;
    ads().showReward();
    EXPECT_EQ(cover(), "rewarded");
    EXPECT_EQ(timeScale(), 0.0);
    const float clock = StatsManagerScript::instance->timer;
    harness.seconds(1);
    EXPECT_EQ(StatsManagerScript::instance->timer, clock);
    finishVideo(watch, 1.0);
    harness.frames(30);
    if (watch) {
        EXPECT_NEAR(StatsManagerScript::instance->timer, 10.0 - 0.5, 0.1);
        EXPECT_TRUE(board.startedLevel);
        EXPECT_FALSE(board.isOver);
        EXPECT_NE(board.lettersInHand, handBefore);
    } else {
        EXPECT_TRUE(board.isOver);
        EXPECT_TRUE(harness.logged("GAME OVER"));
    }
    EXPECT_FALSE(StatsManagerScript::instance->isShowingVideo);
}

INSTANTIATE_TEST_SUITE_P(WatchedOrNot, Ads, ::testing::Bool());

TEST_F(Ads, WithTheAdsOffTheContinueEndsTheRunAtOnceInsteadOfFreezingTheGame) {
    start("");
    runOutOfTime();
    ads().coinDouble = false;
    ads().showReward();
    EXPECT_EQ(timeScale(), 1.0);
    EXPECT_EQ(cover(), "");
    EXPECT_TRUE(Master::master->isOver);
    ads().showInterstitial();  // nothing ready: nothing shows, nothing waits
    EXPECT_EQ(cover(), "");
}

TEST_F(Ads, DoubleCoinsArePaidOnceALevelHoweverManyVideosEnd) {
    start();
    Master& board = *Master::master;
    board.currentCoins = 20;
    platform::Settings& settings = harness.engine().settings();
    const int purse = settings.getInt("Coins", 0);
    for (int video = 0; video < 2; ++video) {
        ads().coinDouble = true;
        ads().showReward();
        finishVideo(true);
    }
    EXPECT_EQ(settings.getInt("Coins", 0), purse + 20);
    ASSERT_NE(board.collectedCoins, nullptr);
    EXPECT_EQ(board.collectedCoins->text, "40");
    EXPECT_TRUE(harness.logged("coins of this level were doubled already"));

    ads().coinDouble = true;  // closed early: nothing, and the run goes on
    ads().showReward();
    finishVideo(false);
    EXPECT_FALSE(board.isOver);

    ads().levelStarted();
    ads().coinDouble = true;
    ads().showReward();
    finishVideo(true);
    EXPECT_EQ(settings.getInt("Coins", 0), purse + 40);
}

TEST_F(Ads, APauseOfTheAppHoldsTheVideoAndTheResumeConnectsTheAttributionAgain) {
    start();
    ads().coinDouble = true;
    ads().showReward();
    harness.seconds(1);
    const auto& provider = static_cast<platform::HouseAdProvider&>(harness.engine().sdks().ads());
    const double left = provider.card()->secondsLeft();
    const std::size_t connects = harness.loggedCount(
        "attribution: would connect the install (key configured, kept out of the log)");
    harness.engine().setApplicationPaused(true);
    harness.seconds(10);
    EXPECT_EQ(provider.card()->secondsLeft(), left);
    harness.engine().setApplicationPaused(false);
    EXPECT_EQ(harness.loggedCount("attribution: would connect the install (key configured, "
                                  "kept out of the log)"),
              connects + 1);
    harness.seconds(left + kLinger + 0.05);
    EXPECT_EQ(cover(), "");
}

}  // namespace
