// Words count only while play is open: from the game's set-up until it is over, and never
// while the out-of-time offer shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardFixture.hpp"
#include "board/records/PlayerInfo.hpp"

namespace board_testing {
namespace {

using plumtrel::PlayerInfo;

struct Closing {
    std::string name;                          // how play closes
    std::function<void(BoardFixture&)> close;  // closes it with a word held

    friend void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }
};

class ClosedPlay : public BoardFixture, public ::testing::WithParamInterface<Closing> {
  protected:
    ClosedPlay() { PlayerInfo::resetCurrentGame(); }
};

TEST_P(ClosedPlay, AHeldWordCountsForNothingAndNoTileCanBePicked) {
    build({.course = true});
    play();
    const int bestBefore = PlayerInfo::bestScore;
    lay("catdog");
    hold({0, 1, 2});
    GetParam().close(*this);
    harness.release();
    harness.frames(kVerdictFrames);
    EXPECT_EQ(master().myScore, 0);
    EXPECT_EQ(master().multiplier, 1);
    EXPECT_EQ(stats->totalWords, 0);
    EXPECT_EQ(PlayerInfo::bestScore, bestBefore);
    EXPECT_EQ(PlayerInfo::currentLongestWord, "");
    EXPECT_TRUE(master().wordPartLetters.empty());
    EXPECT_EQ(tile(0).myLetter, "c");  // not dealt anew

    harness.press("Tile3");
    harness.dragTo("Tile4");
    EXPECT_TRUE(master().boxes.empty());
    harness.release();
    master().newLettersButton();  // the shuffle deals nothing either
    harness.frames(1);
    EXPECT_EQ(tile(3).myLetter, "d");
    master().GUIstuff("birdPower");  // nor does the bird power push the bird
    EXPECT_EQ(course->speedBonus, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Closings, ClosedPlay,
    ::testing::Values(
        // A new game's set-up waits half a second and then resets the score.
        Closing{"BeforeANewGameIsSetUp", [](BoardFixture&) { Master::master->startGame(); }},
        Closing{"AfterGameOver", [](BoardFixture&) { Master::master->GameOver(); }},
        Closing{"WhileTheOutOfTimeOfferShows",
                [](BoardFixture&) { plumtrel::StatsManagerScript::instance->showVideo(); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace board_testing
