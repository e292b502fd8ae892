#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.hpp"
#include "platform/core/Engine.hpp"
#include "platform/io/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/Text.hpp"

namespace board_testing {
namespace {

class Scoring : public BoardFixture {};

TEST_F(Scoring, QuickValidWordsScoreWithMultipliersTwoThreeThree) {
    build();
    play();
    int before = 0;
    for (const int multiplier : {2, 3, 3}) {
        spell("cat");  // 3 + 1 + 1
        EXPECT_EQ(master().multiplier, multiplier);
        EXPECT_EQ(master().myScore - before, 5 * multiplier);
        before = master().myScore;
    }
    EXPECT_EQ(master().Score->text, std::to_string(before));
}

TEST_F(Scoring, LengthBonusFollowsTheWordsLength) {
    build();
    play();
    struct Case {
        int letters;
        int bonus;
        const char* preview;
    };
    for (const Case c : {Case{1, 0, ""}, Case{4, 0, ""}, Case{5, 3, "+3"}, Case{8, 3, "+3"},
                         Case{9, 10, "+10"}, Case{10, 0, ""}}) {
        master().resetWord();
        for (int i = 0; i < c.letters; ++i)
            master().addNewLetter("e", 1, &tile(i % 9).object());
        EXPECT_EQ(master().myBonus, c.bonus) << c.letters << " letters";
        EXPECT_EQ(master().bonusPreview->text, c.preview) << c.letters << " letters";
    }
}

TEST_F(Scoring, BonusIsAddedAfterTheMultipliedSum) {
    build();
    play();
    struct Case {
        const char* word;
        int value;  // plain sum of the letter values
        int bonus;
    };
    for (const Case c : {Case{"house", 4 + 1 + 1 + 1 + 1, 3},
                         Case{"education", 1 + 2 + 1 + 3 + 1 + 1 + 1 + 1 + 1, 10}}) {
        const int before = master().myScore;
        spell(c.word);
        EXPECT_EQ(master().myScore - before, c.value * master().multiplier + c.bonus) << c.word;
    }
}

TEST_F(Scoring, DictionaryWordOfTwoLettersIsNotValid) {
    build();
    play();
    spell("at");
    EXPECT_EQ(master().myScore, 0);
    EXPECT_EQ(master().multiplier, 1);
    EXPECT_TRUE(tile(0).isOn);
    EXPECT_TRUE(tile(1).isOn);
    EXPECT_EQ(tile(0).myLetter, "a");  // no refill
}

TEST_F(Scoring, BoostLengthIsThePlainValueWithTheBonusWhateverTheMultiplier) {
    build({.course = true});
    play();
    spell("house");  // before the level has started: a score but no boost
    EXPECT_EQ(master().myScore, 8 * 2 + 3);
    EXPECT_FLOAT_EQ(course->speedBonus, 0.0f);

    master().levelStarted = true;
    for (const int multiplier : {3, 3}) {
        course->speedBonus = 0.0f;
        spell("house");
        EXPECT_EQ(master().multiplier, multiplier);
        EXPECT_FLOAT_EQ(course->speedBonus, 3.0f * (8 + 3));  // the boost force is 3 x length
    }
}

// The boost comes with the word, not from what its preview shows: a board laid out without the
// preview labels boosts the bird just the same.
TEST_F(Scoring, BoostLengthNeedsNoPreviewLabels) {
    build({.course = true});
    master().scorePrev = nullptr;
    master().bonusPreview = nullptr;
    play();
    master().levelStarted = true;
    spell("house");
    EXPECT_FLOAT_EQ(course->speedBonus, 3.0f * (8 + 3));
}

TEST_F(Scoring, ValidWordCountsInTheRunStatistics) {
    build({.course = true});
    play();
    spell("cat");
    spell("house");
    EXPECT_EQ(stats->totalWords, 2);
    EXPECT_EQ(stats->totalLetters, 8);
    EXPECT_EQ(stats->totalScore, master().myScore);
    EXPECT_EQ(stats->longestWord, "house");
    spell("xqz");
    EXPECT_EQ(stats->totalWords, 2);
}

struct SpecialCase {
    int badge;              // setLetter's number: 1 time tile, 2 coin tile
    const char* logLine;    // written when the tile is used
    const char* popUpText;  // the pop-up's text
    float riseY;            // the pop-up's height at the top of its rise
    float restY;            // and where it rests afterwards
};

class ScoringSpecialTiles : public Scoring, public ::testing::WithParamInterface<SpecialCase> {
  protected:
    platform::Text& popUp() {
        return GetParam().badge == 1 ? *master().scoreBonus : *master().coinBonus;
    }
};

TEST_P(ScoringSpecialTiles, UsedSpecialTilePaysOutWithAPopUpAndABlob) {
    const SpecialCase c = GetParam();
    build({.course = true});
    play();
    stats->timerEnd = 60.0f;
    stats->timer = 30.0f;
    lay("cat");
    tile(1).setLetter("a", c.badge);
    master().isATimer = true;
    swipe({0, 1, 2});

    EXPECT_TRUE(harness.logged(c.logLine));
    EXPECT_FALSE(master().isATimer);
    EXPECT_FLOAT_EQ(stats->timer, c.badge == 1 ? 35.0f : 30.0f);
    EXPECT_EQ(master().currentCoins, c.badge == 2 ? 10 : 0);
    EXPECT_EQ(master().scoreText->text, c.badge == 2 ? "10" : "0");
    const auto blobs = harness.engine().findAllWithTag("Blob");
    ASSERT_EQ(blobs.size(), 1u);
    EXPECT_EQ(blobs.front()->parent(), &popUp().object());
    const platform::Screen& screen = harness.engine().screen();
    const platform::Vec2 from = platform::layout::screenCenter(tile(1).object(), screen);
    EXPECT_LT((platform::layout::screenCenter(*blobs.front(), screen) - from).length(), 0.5f);

    harness.seconds(0.5);
    EXPECT_EQ(popUp().text, c.popUpText);
    EXPECT_GT(popUp().alpha(), 0.9f);
    // Every accepted word counts towards the points per word, whatever its tile.
    EXPECT_EQ(stats->pointArray, std::vector<float>{2.0f * 5.0f});
    harness.seconds(0.65);  // the pop-up ends 1.15 s after the check
    EXPECT_TRUE(harness.engine().findAllWithTag("Blob").empty());
    harness.frames(2);
    EXPECT_FLOAT_EQ(popUp().object().transform.localPosition.y, c.restY);
    EXPECT_FLOAT_EQ(popUp().alpha(), 0.0f);
    // The templates are never taken for blobs.
    EXPECT_NE(master().timeBlob, nullptr);
    EXPECT_EQ(master().timeBlob->compareTag("Blob"), true);
}

INSTANTIATE_TEST_SUITE_P(Tiles, ScoringSpecialTiles,
                         ::testing::Values(SpecialCase{1, "ADD SOME TIMER TO THE THING", "+5",
                                                       -100.0f, -150.0f},
                                           SpecialCase{2, "ADD COINS", "+10", 1025.0f, 1000.0f}),
                         [](const auto& info) { return info.param.badge == 1 ? "Time" : "Coin"; });

// The clock never rises above its starting value: the pop-up shows what the read-out gained.
TEST_F(Scoring, TimeTilePopUpShowsTheSecondsTheClockGained) {
    struct Case {
        float before;
        float after;
        const char* shown;
    };
    build({.course = true});
    play();
    stats->timerEnd = 60.0f;
    for (Case c : {Case{30.0f, 35.0f, "+5"}, Case{57.0f, 60.0f, "+3"}, Case{59.5f, 60.0f, "+1"},
                   Case{60.0f, 60.0f, ""}}) {
        SCOPED_TRACE(c.before);
        stats->timer = c.before;
        lay("cat");
        tile(1).setLetter("a", 1);
        swipe({0, 1, 2});
        EXPECT_FLOAT_EQ(stats->timer, c.after);
        harness.seconds(0.5);
        EXPECT_EQ(master().scoreBonus->text, c.shown);
        // The pop-up reads on its dark plate, which shows with it and only with a text.
        const auto* plate = master().scoreBonus->object().get<platform::Image>();
        ASSERT_NE(plate, nullptr);
        EXPECT_FLOAT_EQ(plate->alpha(), *c.shown == '\0' ? 0.0f : 1.0f);
        harness.seconds(1.0);
        EXPECT_TRUE(harness.engine().findAllWithTag("Blob").empty());
        EXPECT_FLOAT_EQ(plate->alpha(), 0.0f);
    }
}

TEST_F(Scoring, TutorialWordNeitherScoresNorCountsButIsRefilled) {
    build({.course = true, .tutorial = true});
    master().tutorialOn = true;
    play();  // the tutorial keeps the tiles it laid out: no first deal
    EXPECT_TRUE(master().lettersInHand.empty());
    spell("cat");
    EXPECT_EQ(master().myScore, 0);
    EXPECT_EQ(master().multiplier, 1);
    EXPECT_EQ(stats->totalWords, 0);
    EXPECT_NE(tile(0).myLetter + tile(1).myLetter + tile(2).myLetter, "cat");
}

TEST_F(Scoring, DraggingBackKeepsEachValueWithItsLetter) {
    build();
    play();
    lay("act");  // values 1, 3, 1
    hold({0, 1, 2});
    harness.dragTo("Tile1");         // back: t comes off
    master().GUIstuff("backspace");  // and c
    EXPECT_EQ(master().wordPartLetters, std::vector<std::string>{"a"});
    EXPECT_EQ(master().wordPartScore, std::vector<int>{1});
    harness.release();
}

TEST_F(Scoring, UndoOnAnEmptyWordDoesNothing) {
    build();
    play();
    master().undo();
    EXPECT_TRUE(master().wordPartLetters.empty());
    EXPECT_EQ(master().wordPrev->text, "");
}

}  // namespace
}  // namespace board_testing
