// The HINT button of a level: what it shows, what it costs, and when it is free.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "app/StateDump.hpp"
#include "board/Master.hpp"
#include "board/dictionary/HandHint.hpp"
#include "board/tiles/LetterBox.hpp"
#include "commands/HintScript.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Text.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

// Level 1 with `coins` in the purse, played up to its clock's first seconds.
struct Level {
    platform::Harness harness{9};

    explicit Level(int coins) {
        harness.engine().settings().setInt("Coins", coins);
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 1);
        harness.engine().scenes().loadNow("gameScene1");
        harness.seconds(2.5);  // the level plays, its buttons pressable
    }
    HintScript& hint() { return *HintScript::instance; }
    StatsManagerScript& clock() { return *StatsManagerScript::instance; }
    int coins() { return harness.engine().settings().getInt("Coins", -1); }
    std::string caption() { return hint().caption->text; }
    nlohmann::json dumpedHint() { return stateDump(harness.engine())["hint"]; }
    std::vector<std::string> hand() {
        std::vector<std::string> letters;
        for (platform::Object* tile : Master::master->tiles) {
            if (tile->activeInHierarchy())
                letters.push_back(tile->get<LetterBox>()->myLetter);
        }
        return letters;
    }
    // The letters a hint on the hand must show, in capitals.
    std::string expectedHint() {
        const auto word = HandHint::wordOf(hand());
        std::string shown = word ? HandHint::shownOf(*word) : "";
        for (char& c : shown)
            c = static_cast<char>(c - 'a' + 'A');
        return shown;
    }
    void waitUntilClockUnder(float seconds) {
        for (int frame = 0; clock().timer >= seconds && frame < 60 * 60; ++frame)
            harness.frames(1);
        ASSERT_LT(clock().timer, seconds);
        harness.frames(1);  // the caption follows the clock at the next frame
    }
};

TEST(Hint, APaidHintShowsTheStartOfAWordOfTheHandAndCostsItsPriceOnce) {
    Level level(25);
    EXPECT_EQ(level.caption(), "10 COINS");
    EXPECT_TRUE(level.dumpedHint().is_null());
    const std::string expected = level.expectedHint();
    ASSERT_FALSE(expected.empty());

    level.harness.tap("HintButton");
    EXPECT_EQ(level.coins(), 25 - HintScript::price);
    EXPECT_EQ(level.hint().shown, expected);
    EXPECT_EQ(level.dumpedHint(), expected);
    EXPECT_EQ(level.hint().label->text, expected + "...");

    level.harness.tap("HintButton");  // on show already: no second charge
    EXPECT_EQ(level.coins(), 25 - HintScript::price);

    level.harness.tap("ShuffleButton");  // a new hand: the letters go with the old one
    level.harness.seconds(1.0);
    EXPECT_TRUE(level.dumpedHint().is_null());
    EXPECT_EQ(level.hint().label->text, "HINT");
}

// Without the price and outside the free case a press does nothing but say why.
TEST(Hint, AHintThatCannotBePaidChangesNothingButSaysWhy) {
    for (int coins : {0, HintScript::price - 1}) {
        Level level(coins);
        level.harness.tap("HintButton");
        EXPECT_EQ(level.coins(), coins);
        EXPECT_TRUE(level.dumpedHint().is_null());
        EXPECT_EQ(level.caption(), "NEED 10");
        EXPECT_TRUE(
            level.harness.logged("hint: needs 10 coins, " + std::to_string(coins) + " held"));
        level.harness.seconds(2.5);
        EXPECT_EQ(level.caption(), "10 COINS");  // the note goes, the price stays
    }
}

// An empty purse under ten seconds on the clock gets one free hint a level, and the next game
// of the level gets its own.
TEST(Hint, AnEmptyPurseGetsOneFreeHintALevelUnderTenSeconds) {
    Level level(0);
    level.waitUntilClockUnder(HintScript::freeUnder);
    EXPECT_EQ(level.caption(), "FREE");
    const std::string expected = level.expectedHint();
    level.harness.tap("HintButton");
    EXPECT_EQ(level.hint().shown, expected);
    EXPECT_EQ(level.coins(), 0);
    EXPECT_EQ(level.caption(), "10 COINS");

    level.harness.tap("ShuffleButton");
    level.harness.seconds(1.0);
    level.harness.tap("HintButton");  // the free one is used
    EXPECT_TRUE(level.dumpedHint().is_null());
    EXPECT_EQ(level.caption(), "NEED 10");

    // Out of time, declined, retried: a new game of the level.
    level.clock().timer = 0.5f;
    for (int frame = 0; !level.clock().isShowingVideo && frame < 600; ++frame)
        level.harness.frames(1);
    level.harness.tap("noThanksButton");
    for (int frame = 0; !EndcardScript::instance->levelEnded && frame < 600; ++frame)
        level.harness.frames(1);
    level.harness.seconds(1.6);
    level.harness.tap("retryLevelButton");
    level.harness.seconds(3.5);
    ASSERT_TRUE(Master::master->startedLevel);
    level.waitUntilClockUnder(HintScript::freeUnder);
    EXPECT_EQ(level.caption(), "FREE");
    level.harness.tap("HintButton");
    EXPECT_FALSE(level.dumpedHint().is_null());
    EXPECT_EQ(level.coins(), 0);
}

}  // namespace
