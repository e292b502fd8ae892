#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "BoardFixture.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/Text.hpp"

namespace board_testing {
namespace {

class WordBar : public BoardFixture {
  protected:
    WordBox& bar() { return parts->wordBox; }
    platform::Vec2 barSize() { return bar().object().rect()->sizeDelta; }
    platform::Text& label() { return *bar().wordText; }
};

TEST_F(WordBar, WidensPerLetterAndShrinksAwayWithTheLastOne) {
    build();
    play();
    hold({0, 1, 2});
    harness.frames(9);
    EXPECT_EQ(barSize(), (platform::Vec2{300.0f, 150.0f}));
    EXPECT_TRUE(bar().lPart->activeSelf());
    EXPECT_TRUE(bar().rPart->activeSelf());
    EXPECT_EQ(bar().lPart->transform.localScale, (platform::Vec3{-1.0f, 1.0f, 1.0f}));

    // The end pieces sit on the bar's edges.
    const platform::Screen& screen = harness.engine().screen();
    const platform::UiRect bounds = platform::layout::canvasBounds(bar().object(), screen);
    EXPECT_NEAR(platform::layout::screenCenter(*bar().lPart, screen).x, bounds.min.x, 0.01f);
    EXPECT_NEAR(platform::layout::screenCenter(*bar().rPart, screen).x, bounds.max.x, 0.01f);

    harness.dragTo("Tile1");  // back: two letters
    harness.frames(9);
    EXPECT_EQ(barSize(), (platform::Vec2{200.0f, 150.0f}));
    master().GUIstuff("backspace");
    master().GUIstuff("backspace");
    harness.frames(10);
    EXPECT_EQ(barSize(), (platform::Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(label().alpha(), 0.0f);
    harness.release();
}

class WordBarPresses : public WordBar, public ::testing::WithParamInterface<const char*> {};

TEST_P(WordBarPresses, PressOnTheBarOrAnEndPieceClearsTheWordAndFreesItsTiles) {
    build();
    play();
    lay("catbdfghm");
    harness.type("cat");
    harness.frames(10);
    platform::Object& part = harness.object(GetParam());
    const platform::Vec2 centre = platform::layout::screenCenter(part, harness.engine().screen());
    ASSERT_EQ(harness.engine().pointerRouter().pressableAt(centre), &part);
    harness.press(part);
    EXPECT_TRUE(master().wordPartLetters.empty());
    EXPECT_EQ(label().text, "");
    for (int i : {0, 1, 2})
        EXPECT_TRUE(tile(i).isOn);
    harness.release();
    harness.frames(10);
    EXPECT_FLOAT_EQ(barSize().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Parts, WordBarPresses,
                         ::testing::Values("WordBar", "WordBarLeft", "WordBarRight"));

TEST_F(WordBar, PressDuringTheVerdictLeavesTheWordToIt) {
    build();
    play();
    lay("cat");
    swipe({0, 1, 2});
    harness.press("WordBar");
    harness.release();
    harness.frames(kVerdictFrames);
    EXPECT_NE(hand()[0] + hand()[1] + hand()[2], "cat");  // the used tiles got new letters
    EXPECT_EQ(master().lettersInHand.size(), 9u);
}

TEST_F(WordBar, TypedBackspaceWithOneLetterClearsTheWord) {
    build();
    play();
    lay("catbdfghm");
    harness.type("c");
    harness.type("\b");
    EXPECT_TRUE(master().wordPartLetters.empty());
    EXPECT_TRUE(tile(0).isOn);
    EXPECT_EQ(label().text, "");
}

TEST_F(WordBar, VerdictShowsTheColourAndKnocksTheLabel) {
    build();
    play();
    struct Case {
        const char* word;
        bool valid;
    };
    for (const Case c : {Case{"at", false}, Case{"cat", true}}) {
        lay(c.word);
        swipe(firstTiles(std::string(c.word).size()));
        EXPECT_EQ(label().color, c.valid ? bar().correct : bar().wrong) << c.word;
        float lowest = 0.0f;
        float highest = 0.0f;
        for (int frame = 0; frame < kVerdictFrames - 1; ++frame) {
            harness.frames(1);
            const float y = label().object().transform.localPosition.y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        // Knocked up for a valid word, down otherwise; the spring back is much smaller.
        EXPECT_GT(c.valid ? highest : -lowest, WordBox::knock * 0.9f) << c.word;
        EXPECT_LT(c.valid ? -lowest : highest, WordBox::knock * 0.5f) << c.word;
        harness.frames(1);
        EXPECT_FLOAT_EQ(label().object().transform.localPosition.y, 0.0f);
        EXPECT_EQ(label().color, bar().currColor);
    }
}

// A refused word shakes the bar from side to side, takes its points off the bar and says why
// it was refused until the caption fades; a single tap says nothing, and a word taken clears
// a refusal still showing.
TEST_F(WordBar, RefusedWordShakesShowsNoPointsAndSaysWhy) {
    build();
    play();
    platform::Text& points = *master().scorePrev;
    platform::Text& refusal = *bar().refusal;
    struct Case {
        const char* word;
        std::string_view said;  // empty: no caption
    };
    for (const Case c :
         {Case{"cta", WordBox::notAWord}, Case{"ct", WordBox::tooShort}, Case{"c", ""}}) {
        const std::size_t letters = std::string(c.word).size();
        lay(c.word);
        hold(firstTiles(letters));
        harness.frames(15);  // the points have come in
        if (letters >= 3) {
            EXPECT_EQ(points.text, "5") << c.word;
            EXPECT_FLOAT_EQ(points.object().parent()->transform.localScale.x, 1.0f) << c.word;
        }
        harness.release();
        EXPECT_EQ(points.text, "") << c.word;
        EXPECT_FLOAT_EQ(points.object().parent()->transform.localScale.x, 0.0f) << c.word;
        float farthest = 0.0f;
        for (int frame = 0; frame < kVerdictFrames; ++frame) {
            harness.frames(1);
            farthest = std::max(farthest, std::abs(bar().object().transform.localPosition.x));
        }
        EXPECT_GT(farthest, WordBox::shake * 0.5f) << c.word;
        EXPECT_EQ(refusal.alpha() > 0.0f, !c.said.empty()) << c.word;
        if (!c.said.empty()) {
            EXPECT_EQ(refusal.text, c.said) << c.word;
        }
        harness.seconds(WordBox::refusalSeconds + 0.5);
        EXPECT_FLOAT_EQ(refusal.alpha(), 0.0f) << c.word;
        EXPECT_FLOAT_EQ(bar().object().transform.localPosition.x, 0.0f) << c.word;
    }

    spell("cta");
    EXPECT_GT(refusal.alpha(), 0.0f);
    spell("cat");
    EXPECT_FLOAT_EQ(refusal.alpha(), 0.0f);
}

// In the tutorial its own text says why a word was refused: the bar says nothing.
TEST_F(WordBar, RefusedWordInTheTutorialLeavesTheReasonToItsText) {
    build({.tutorial = true});
    master().tutorialOn = true;
    play();
    spell("cta");
    EXPECT_FLOAT_EQ(bar().refusal->alpha(), 0.0f);
}

// A shuffle deals with the word under verdict; the verdict's end then leaves alone both the
// tiles and the next word the player starts.
TEST_F(WordBar, VerdictFromBeforeAShuffleLeavesTheNextWordAlone) {
    build();
    play();
    lay("xqz");
    swipe({0, 1, 2});
    master().newLettersButton();
    tile(5).turnOff();                          // as the tile fades would leave it
    EXPECT_EQ(label().color, bar().currColor);  // the next word shows in the bar's colour
    hold({3, 4});
    const std::string started = label().text;
    harness.frames(kVerdictFrames);
    EXPECT_FALSE(tile(5).isOn);  // the word was not reset: no tile was turned on again
    EXPECT_EQ(master().boxes.size(), 2u);
    EXPECT_EQ(label().text, started);
    harness.release();
    EXPECT_TRUE(master().didCheck);  // the new word is checked in its turn
}

// The board needs no verdict from the bar to go on: neither without a bar nor with a bar
// that has no label to knock.
class WordBarMissing : public WordBar, public ::testing::WithParamInterface<bool> {
  protected:
    bool onlyTheLabelIsMissing() const { return GetParam(); }
};

TEST_P(WordBarMissing, ValidWordsAreRefilledAndTheBoardTakesTheNextWord) {
    build();
    play();
    if (onlyTheLabelIsMissing()) {
        bar().wordText = nullptr;
    } else {
        harness.engine().destroy(bar());
        harness.frames(1);
        ASSERT_EQ(WordBox::wordBox, nullptr);
    }
    for (const std::string word : {"cat", "dog"}) {
        const int before = master().myScore;
        spell(word);
        harness.frames(1);
        EXPECT_GT(master().myScore, before) << word;
        EXPECT_NE(hand()[0] + hand()[1] + hand()[2], word);  // the used tiles got new letters
        EXPECT_FALSE(master().didCheck) << word;
        EXPECT_TRUE(master().wordPartLetters.empty()) << word;
        EXPECT_TRUE(tile(0).isOn) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Verdicts, WordBarMissing, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "BarWithoutLabel" : "NoBar");
});

}  // namespace
}  // namespace board_testing
