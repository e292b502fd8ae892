#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardFixture.hpp"
#include "platform/core/Input.hpp"
#include "platform/io/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLine.hpp"
#include "platform/world/Animator.hpp"

namespace board_testing {
namespace {

using platform::Vec2;

class LetterTile : public BoardFixture {
  protected:
    Vec2 at(int index) { return tile(index).object().anchoredPosition(); }
    platform::UiLine& line() { return parts->dragLine; }

    // The line's points with repeats of the same place dropped: a retracted end lies on top
    // of the point before it.
    std::vector<Vec2> linePlaces() {
        std::vector<Vec2> places;
        for (Vec2 p : line().points) {
            if (places.empty() || (places.back() - p).length() > 0.01f)
                places.push_back(p);
        }
        return places;
    }
};

TEST_F(LetterTile, SetLetterGivesTheValueAndTheBadge) {
    build();
    struct Case {
        const char* letter;
        int number;
        int value;
        bool coin;
        bool time;
    };
    for (const Case c : {Case{"q", 0, 10, false, false}, Case{"e", 2, 1, true, false},
                         Case{"k", 1, 5, false, true}, Case{"d", 7, 2, false, false},
                         Case{"?", 2, 2, true, false}}) {  // outside the table: value kept
        tile(0).setLetter(c.letter, c.number);
        EXPECT_EQ(tile(0).myLetter, c.letter);
        EXPECT_EQ(tile(0).myPointValue, c.value) << c.letter;
        EXPECT_EQ(tile(0).isCoin, c.coin) << c.letter;
        EXPECT_EQ(tile(0).isTime, c.time) << c.letter;
        EXPECT_EQ(tile(0).coinBadge->activeSelf(), c.coin) << c.letter;
        EXPECT_EQ(tile(0).timeBadge->activeSelf(), c.time) << c.letter;
    }
}

TEST_F(LetterTile, DealtTileShowsItsLetterAfterAFifthOfASecondAndItsValueOnlyWhenFadedIn) {
    build();
    LetterBox& box = tile(0);
    box.Value->setAlpha(1.0f);
    box.setLetter("m", 0);
    harness.frames(7);
    EXPECT_EQ(box.Letter->text, "M");
    EXPECT_EQ(box.Value->text, "3");
    EXPECT_FLOAT_EQ(box.Letter->alpha(), 0.0f);
    harness.frames(6);
    EXPECT_LT(box.Letter->alpha(), 0.5f);  // fading in from 0.2 s
    harness.frames(6);
    EXPECT_FLOAT_EQ(box.Letter->alpha(), 1.0f);
    harness.seconds(1.0);
    EXPECT_FLOAT_EQ(box.Value->alpha(), 0.0f);
}

TEST_F(LetterTile, DraggingBackOntoTheTileBeforeTheLastTakesOnlyTheLastLetterOff) {
    build();
    play();
    harness.press("Tile0");
    for (int i : {1, 2, 3})
        harness.dragTo(tileName(i));
    ASSERT_EQ(master().boxes.size(), 4u);

    harness.dragTo("Tile1");  // an earlier tile of the word, not the one before the last
    EXPECT_EQ(master().boxes.size(), 4u);
    harness.dragTo("Tile2");  // back onto the one before the last
    EXPECT_EQ(master().boxes, (std::vector<platform::Object*>{&tile(0).object(), &tile(1).object(),
                                                              &tile(2).object()}));
    EXPECT_TRUE(tile(3).isOn);

    tile(5).turnOff();
    harness.dragTo("Tile5");  // a tile that is off
    EXPECT_EQ(master().boxes.size(), 3u);
    master().didCheck = true;  // a check under way
    harness.dragTo("Tile6");
    EXPECT_EQ(master().boxes.size(), 3u);
    master().didCheck = false;
    harness.release();
}

// The tiles of a valid word wait for their new letters until the verdict ends: a new gesture
// across them then neither takes a letter off nor leaves a letter in the hand twice.
TEST_F(LetterTile, NoLetterComesOffTheWordWhileItIsChecked) {
    build();
    play();
    lay("slap");
    master().lettersInHand = hand();  // as a deal of these letters would have left it
    swipe({0, 1, 2, 3});
    harness.frames(1);
    swipe({0, 2});  // onto the tile before the last of the word under verdict
    EXPECT_EQ(master().wordPartLetters, (std::vector<std::string>{"s", "l", "a", "p"}));
    harness.frames(kVerdictFrames);
    std::vector<std::string> shown = hand();
    std::vector<std::string> held = master().lettersInHand;
    std::sort(shown.begin(), shown.end());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(shown, held);  // every tile of the word was dealt anew
}

TEST_F(LetterTile, PressOnAPickedTileOnlyRecoloursTheDragLine) {
    build();
    play();
    lay("catbdfghm");
    harness.type("c");
    line().color = platform::Color::red();
    harness.press("Tile0");
    EXPECT_EQ(line().color, platform::Color::white().withAlpha(0.5f));
    EXPECT_EQ(master().wordPartLetters, std::vector<std::string>{"c"});
    harness.release();
}

TEST_F(LetterTile, DragLineRunsThroughThePickedTilesHoweverFastTheFinger) {
    build();
    play();
    harness.press("Tile0");
    EXPECT_EQ(line().points, std::vector<Vec2>{at(0)});
    EXPECT_FLOAT_EQ(line().color.a, 0.5f);
    harness.dragTo("Tile1");
    harness.dragTo("Tile2");  // before the line has reached Tile1
    harness.dragTo("Tile3");
    harness.frames(6);
    EXPECT_EQ(linePlaces(), (std::vector<Vec2>{at(0), at(1), at(2), at(3)}));

    harness.dragTo("Tile2");  // back twice in quick succession
    harness.dragTo("Tile1");
    harness.frames(9);
    EXPECT_EQ(linePlaces(), (std::vector<Vec2>{at(0), at(1)}));

    harness.release();
    EXPECT_TRUE(line().points.empty());
    EXPECT_FLOAT_EQ(line().color.a, 0.0f);
    harness.frames(9);
    EXPECT_TRUE(line().points.empty());
}

// The bold trail under the drag line runs through the picked tiles on to the finger, while
// the finger is down; a typed word has none.
TEST_F(LetterTile, TrailRunsFromTheFirstPickedTileToTheFinger) {
    build();
    play();
    const platform::UiLine& trail = *harness.object("DragTrail").get<platform::UiLine>();
    EXPECT_FLOAT_EQ(trail.color.a, 1.0f);
    EXPECT_GT(trail.width, line().width);
    harness.press("Tile0");
    harness.frames(1);
    ASSERT_EQ(trail.points.size(), 2u);
    EXPECT_EQ(trail.points[0], at(0));
    EXPECT_LT((trail.points[1] - at(0)).length(), 0.5f);  // the finger is on the tile
    harness.dragTo("Tile1");
    harness.frames(6);
    const platform::Screen& screen = harness.engine().screen();
    const Vec2 between = (platform::layout::screenCenter(tile(1).object(), screen) +
                          platform::layout::screenCenter(tile(2).object(), screen)) *
                         0.5f;
    harness.dragToPoint(between);
    harness.frames(1);
    ASSERT_EQ(trail.points.size(), 3u);
    EXPECT_EQ(trail.points[0], at(0));
    EXPECT_EQ(trail.points[1], at(1));
    EXPECT_LT((trail.points[2] - (at(1) + at(2)) * 0.5f).length(), 0.5f);
    harness.release();
    harness.frames(1);
    EXPECT_TRUE(trail.points.empty());

    harness.frames(kVerdictFrames);
    harness.type("ab");
    harness.frames(6);
    EXPECT_TRUE(trail.points.empty());
}

// A picked tile turns the picked colour at once and pops: a short punch of its scale that
// settles back at full size.
TEST_F(LetterTile, PickedTilePopsAndTakesThePickedColour) {
    build();
    play();
    harness.press("Tile0");
    float largest = 0.0f;
    for (int frame = 0; frame < 15; ++frame) {
        harness.frames(1);
        largest = std::max(largest, tile(0).object().transform.localScale.x);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_FLOAT_EQ(tile(0).object().transform.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(tile(0).greyBox->get<platform::Image>()->alpha(), 1.0f);
    harness.release();
}

TEST_F(LetterTile, TapChecksAOneLetterWordAndFreesTheTile) {
    build();
    play();
    harness.tap("Tile4");
    EXPECT_TRUE(master().didCheck);
    EXPECT_EQ(master().currentWord, tile(4).myLetter);
    EXPECT_TRUE(tile(4).isOn);
    harness.frames(kVerdictFrames);
    EXPECT_TRUE(master().wordPartLetters.empty());
    harness.frames(6);  // the overlay has faded back
    EXPECT_FLOAT_EQ(tile(4).greyBox->get<platform::Image>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(tile(4).object().transform.localScale.x, 1.0f);
}

TEST_F(LetterTile, PickedTilesLookFreeAgainAfterTheCheck) {
    build();
    play();
    lay("catbdfghm");
    // A tap whose release arrives in the frame of its press.
    const Vec2 centre = platform::layout::screenCenter(tile(4).object(), harness.engine().screen());
    harness.engine().input().queuePointer({platform::PointerEvent::Kind::Down, centre});
    harness.engine().input().queuePointer({platform::PointerEvent::Kind::Up, centre});
    harness.frames(1);
    ASSERT_EQ(master().currentWord, "d");
    harness.frames(kVerdictFrames);

    // A word picked by typing, which no release ends, checked by the button.
    harness.type("cb");
    master().GUIstuff("check");
    harness.frames(kVerdictFrames);
    for (int i : {0, 3, 4}) {
        EXPECT_FLOAT_EQ(tile(i).greyBox->get<platform::Image>()->alpha(), 0.0f) << i;
        EXPECT_FLOAT_EQ(tile(i).object().transform.localScale.x, 1.0f) << i;
    }
}

TEST_F(LetterTile, EndOfThePressChecksTheWordEvenOffTheBoard) {
    build();
    play();
    lay("cat");
    hold({0, 1, 2});
    harness.dragToPoint({1050.0f, 1900.0f});
    harness.release();
    EXPECT_EQ(master().myScore, 10);
}

TEST_F(LetterTile, DoomBarShakesTheTileThenEndsTheGame) {
    build();
    play();
    LetterBox& box = tile(0);
    auto* rise = box.doomBox->get<platform::Animator>();
    auto* shake = box.whiteBox->get<platform::Animator>();
    rise->play(LetterBox::riseClip);
    harness.seconds(6.9);
    EXPECT_FALSE(shake->isPlaying());
    harness.seconds(0.2);
    EXPECT_TRUE(shake->isPlaying(LetterBox::shakeClip));
    harness.seconds(3.0);
    EXPECT_TRUE(master().isOver);
    EXPECT_TRUE(harness.logged("GAME OVER"));
}

TEST_F(LetterTile, EndAnimsStopsTheDoomAndDropsTheTileOnce) {
    build();
    play();
    LetterBox& box = tile(0);
    box.doomAnim();
    harness.seconds(1.0);
    auto* fill = box.fill->get<platform::Image>();
    EXPECT_TRUE(box.doomBadge->activeSelf());
    EXPECT_GT(fill->fillAmount, 0.0f);

    master().startSequence(master().waitandAnimate());
    harness.seconds(0.15);
    harness.frames(1);
    EXPECT_FALSE(box.doomBadge->activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
    harness.seconds(0.8);  // the longest random delay, then the bounce
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(box.whiteBox->transform.localPosition.y, -4.0f);

    box.endAnims();  // only once until the tile is reset
    harness.seconds(0.8);
    EXPECT_FLOAT_EQ(box.whiteBox->transform.localPosition.y, -4.0f);
}

TEST_F(LetterTile, CheckpointEmptiesTheDoomFill) {
    build();
    play();
    auto* fill = tile(2).fill->get<platform::Image>();
    fill->fillAmount = 0.6f;
    master().checkPointCall();
    harness.frames(16);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
}

}  // namespace
}  // namespace board_testing
