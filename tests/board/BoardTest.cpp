#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "BoardFixture.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "platform/Services.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Input.hpp"
#include "platform/io/LinkOpener.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/Text.hpp"

namespace board_testing {
namespace {

using Letters = std::vector<std::string>;

class Board : public BoardFixture {
  protected:
    // Every tile gets a known letter: c a t on the first three, no other c, a, t or x.
    void layKnownHand() { lay("catbdfghm"); }
};

TEST_F(Board, OneGestureBuildsOneWordAndReleaseChecksIt) {
    build();
    play();
    lay("cat");
    hold({0, 1, 2});
    EXPECT_EQ(master().wordPartLetters, (Letters{"c", "a", "t"}));
    EXPECT_EQ(master().wordPrev->text, "CAT");
    EXPECT_FALSE(master().didCheck);

    harness.release();
    EXPECT_TRUE(master().didCheck);
    EXPECT_EQ(master().currentWord, "cat");
    EXPECT_EQ(master().myScore, 10);  // (3 + 1 + 1) x 2
    harness.frames(kVerdictFrames);

    // The next gesture starts a word of its own.
    harness.press("Tile4");
    harness.dragTo("Tile5");
    harness.release();
    EXPECT_EQ(master().wordPartLetters, (Letters{tile(4).myLetter, tile(5).myLetter}));
}

// The board's first frame goes on screen without waiting for the dictionary, which is read at
// the frame after it (a word checked sooner waits for it: see the Dictionary tests).
// Nothing of the course shows through the board: an opaque backdrop lies under the wheel, the
// tiles, the buttons and the word bar, drawn before all of them.
TEST_F(Board, TheBoardLiesOnAnOpaqueBackdrop) {
    build();
    play();
    platform::Object& backdrop = harness.object("BoardBackdrop");
    ASSERT_NE(backdrop.get<platform::Image>(), nullptr);
    EXPECT_FLOAT_EQ(backdrop.get<platform::Image>()->alpha(), 1.0f);
    EXPECT_EQ(&parts->area.child(0), &backdrop);  // drawn first
    const platform::Screen& screen = harness.engine().screen();
    const platform::UiRect under = platform::layout::canvasBounds(backdrop, screen);
    auto inside = [&under](platform::UiRect part) {
        return part.min.x >= under.min.x && part.min.y >= under.min.y &&
               part.max.x <= under.max.x && part.max.y <= under.max.y;
    };
    for (const char* part : {"BoardPanel", "CheckButton", "ShuffleButton", "Tile4", "Tile5"})
        EXPECT_TRUE(inside(platform::layout::canvasBounds(harness.object(part), screen))) << part;
    lay("catbdfghm");
    harness.type("cat");
    harness.frames(10);
    const platform::UiRect bar = platform::layout::canvasBounds(parts->wordBox.object(), screen);
    EXPECT_GE(bar.max.y, under.min.y);
    EXPECT_LE(bar.max.y, under.max.y + 0.5f);  // the word bar's top is the backdrop's
}

TEST_F(Board, DictionaryIsReadAtTheFrameAfterTheFirst) {
    wordCheck::wordList = {};
    build();
    EXPECT_TRUE(wordCheck::wordList.empty());
    harness.frames(1);
    EXPECT_TRUE(wordCheck::wordList.contains("cat"));
}

TEST_F(Board, UsedTilesAreRefilledBeforeTheWordBarsVerdictResetsTheWord) {
    build();
    play();
    lay("cat");
    swipe({0, 1, 2});  // released in this frame

    harness.frames(5);
    EXPECT_EQ(hand()[0], "c");
    harness.frames(1);  // 0.1 s after the check
    EXPECT_NE(hand()[0] + hand()[1] + hand()[2], "cat");

    harness.press("Tile5");  // no tile can be picked while the verdict shows
    harness.release();
    harness.frames(kVerdictFrames - 9);
    EXPECT_TRUE(master().didCheck);
    EXPECT_EQ(master().wordPartLetters, (Letters{"c", "a", "t"}));

    harness.frames(1);  // the knock ends 0.25 s after the check
    EXPECT_FALSE(master().didCheck);
    EXPECT_TRUE(master().wordPartLetters.empty());
    EXPECT_TRUE(master().boxes.empty());
    EXPECT_EQ(master().wordPrev->text, "");
}

TEST_F(Board, TypedLettersPickTheirTilesInTheOrderTyped) {
    build();
    play();
    layKnownHand();

    harness.type("CaT");  // within one frame, capitals included
    EXPECT_EQ(master().wordPartLetters, (Letters{"c", "a", "t"}));
    EXPECT_EQ(master().boxes, (std::vector<platform::Object*>{&tile(0).object(), &tile(1).object(),
                                                              &tile(2).object()}));
    for (const char* ignored : {"x", "c", "7", " "}) {  // no such tile, already picked, no letter
        harness.type(ignored);
        EXPECT_EQ(master().wordPartLetters.size(), 3u) << ignored;
    }

    harness.type("\b");
    EXPECT_EQ(master().wordPartLetters, (Letters{"c", "a"}));
    EXPECT_TRUE(tile(2).isOn);
}

TEST_F(Board, TypedLettersPickOnlyShownTiles) {
    build();
    play();
    layKnownHand();
    tile(3).object().setActive(false);  // the only b, out of the world's hand
    harness.type("b");
    EXPECT_TRUE(master().wordPartLetters.empty());
    EXPECT_TRUE(tile(3).isOn);

    tile(8).setLetter("b", 0);  // a shown b after the hidden one is picked instead
    harness.type("b");
    EXPECT_EQ(master().boxes, std::vector<platform::Object*>{&tile(8).object()});
}

TEST_F(Board, BackspaceWaitsWhileAWordIsChecked) {
    build();
    play();
    layKnownHand();
    harness.type("ca");
    master().GUIstuff("check");
    ASSERT_TRUE(master().didCheck);

    harness.type("\b");
    master().GUIstuff("backspace");
    EXPECT_EQ(master().wordPartLetters, (Letters{"c", "a"}));
}

TEST_F(Board, CommandsThatCannotApplyDoNothing) {
    build();
    play();
    for (const char* command : {"check", "backspace", "", "jump", "CHECK"}) {
        master().GUIstuff(command);
        EXPECT_FALSE(master().didCheck) << command;
        EXPECT_TRUE(master().wordPartLetters.empty()) << command;
    }
    harness.frames(kVerdictFrames);
    EXPECT_EQ(master().myScore, 0);
}

TEST_F(Board, ReleaseOfAPressBegunOnTheBoardItselfChecksTheWord) {
    build();
    play();
    layKnownHand();
    harness.type("cat");  // a typed pick counts as a press: the drag is on
    ASSERT_TRUE(master().startDrag);

    // A corner of the board, outside the ring of tiles.
    const platform::Vec2 corner{140.0f, 900.0f};
    ASSERT_EQ(harness.engine().pointerRouter().pressableAt(corner), &parts->board);
    harness.engine().input().queuePointer({platform::PointerEvent::Kind::Down, corner});
    harness.frames(1);
    harness.release();

    EXPECT_FALSE(master().startDrag);
    EXPECT_TRUE(master().didCheck);
    EXPECT_EQ(master().myScore, 10);
}

TEST_F(Board, DiscordOpensTheConfiguredInvite) {
    build();
    std::vector<std::string> opened;
    harness.engine().links().setLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    master().GUIstuff("discord");
    EXPECT_EQ(opened, std::vector<std::string>{master().discordInvite});
}

TEST_F(Board, BackLoadsSceneNumberZeroAfresh) {
    build();
    play();
    spell("cat");
    master().GUIstuff("back");
    harness.frames(2);
    ASSERT_NE(Master::master, nullptr);
    EXPECT_EQ(Master::master->myScore, 0);
    EXPECT_TRUE(Master::master->lettersInHand.empty());
}

// The word set is process-wide: a scene started again, as when the board's "back" reloads it,
// keeps the words the first start read (here from a packed form, which logs each read).
TEST_F(Board, ALaterSceneStartKeepsTheDictionaryTheFirstRead) {
    testing_support::TempFolder assets;
    std::filesystem::create_directory(assets.path() / "Dictionary");
    testing_support::writeBytes(assets.path() / "Dictionary" / "packed.txt", "!ant$bee$cat");
    platform::Resources packed{assets.path()};
    platform::Resources* shipped = std::exchange(platform::services().resources, &packed);

    build();
    master().GUIstuff("back");
    harness.frames(2);
    const bool keptTheWords = wordCheck::isWord("bee");
    platform::services().resources = shipped;
    wordCheck::wordList = {};  // the next test reads the shipped lists

    EXPECT_EQ(harness.loggedCount("dictionary read from Dictionary/packed: 3 words"), 1u);
    EXPECT_TRUE(keptTheWords);
}

TEST_F(Board, SecondGameOverBeforeANewGameDoesNothing) {
    build();
    play();
    master().GameOver();
    master().GameOver();
    EXPECT_TRUE(master().isOver);
    EXPECT_EQ(harness.loggedCount("GAME OVER"), 1u);

    harness.press("Tile0");  // tiles refuse presses once the game is over
    harness.release();
    EXPECT_TRUE(master().wordPartLetters.empty());

    play();
    EXPECT_FALSE(master().isOver);
    master().GameOver();
    EXPECT_EQ(harness.loggedCount("GAME OVER"), 2u);
}

TEST_F(Board, BirdPowerBoostsByFiveAndSpinsTheBirdWithoutAWord) {
    build({.course = true});
    play();
    platform::Object& bird = harness.engine().create("Bird");
    master().bird = &bird;

    master().GUIstuff("birdPower");
    EXPECT_FLOAT_EQ(course->speedBonus, 15.0f);  // 3 x the boost length
    harness.seconds(0.5);
    EXPECT_GT(bird.transform.localRotation.z, 90.0f);  // the long way round, not backwards
    harness.seconds(0.5);
    harness.frames(1);  // started outside a frame: the spin's first step is the next frame's
    EXPECT_FLOAT_EQ(bird.transform.localRotation.z, 360.0f);
}

TEST_F(Board, TutorialTextsFollowTheWordsMade) {
    build();
    const auto& texts = master().tutorialGraphics;
    master().tutorialSetUp();
    EXPECT_EQ(master().tutorialText->text, texts[0]);

    const std::vector<int> expected{0, 0, 1, 1, 1, 2, 2, 2, 2};
    for (std::size_t n = 0; n < expected.size(); ++n) {
        master().tutorialImage();
        EXPECT_EQ(master().tutorialText->text, texts[expected[n]]) << "run " << n + 1;
    }
    master().isOver = true;
    master().tutorialImage();
    EXPECT_EQ(master().tutorialText->text, texts[3]);
    master().tutorialOn = false;
    master().tutorialImage();
    EXPECT_EQ(master().tutorialText->text, "");
}

TEST_F(Board, RestartDealsAFreshGameOnTheSameBoard) {
    build();
    play();
    spell("cat");
    master().GameOver();
    master().checkButton->setActive(false);

    master().restart();
    EXPECT_FALSE(master().isOver);
    EXPECT_EQ(master().myScore, 0);
    EXPECT_EQ(master().Score->text, "0");
    EXPECT_TRUE(master().checkButton->activeSelf());
    EXPECT_EQ(master().lettersInHand, hand());
    EXPECT_EQ(master().lettersInHand.size(), 9u);
}

}  // namespace
}  // namespace board_testing
