/*
 * Checks how the best score and the word records are replaced, reset, saved and loaded. The
 * records live in static fields that outlast a board, so the fixtures clear them around the tests.
 * Building a board brings in what the store holds, playing starts a new game's own records, and
 * spelling or setInfo feeds words to both sets. The last suite runs two boards in turn on one data
 * folder to show that the records survive a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.hpp"
#include "board/records/PlayerInfo.hpp"
#include "board/records/SaveManager.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/io/DataFolder.hpp"

namespace board_testing {
namespace {

using plumtrel::PlayerInfo;
using plumtrel::SaveManager;

// The records are process-wide: every test starts them from nothing.
void forgetRecords() {
    PlayerInfo::bestScore = 0;
    PlayerInfo::longestWordLength = 0;
    PlayerInfo::longestWord.clear();
    PlayerInfo::mostValuableWordValue = 0;
    PlayerInfo::mostValuableWord.clear();
    PlayerInfo::resetCurrentGame();
}

class Records : public BoardFixture {
  protected:
    // Clearing before and after matters: a test run earlier in the process may have left records,
    // and a later suite should not inherit these.
    Records() { forgetRecords(); }
    ~Records() override { forgetRecords(); }
};

TEST_F(Records, FirstStartHasNoRecords) {
    PlayerInfo::bestScore = 7;  // left over in memory: the empty store wins
    PlayerInfo::longestWord = "stale";
    build();
    EXPECT_EQ(PlayerInfo::bestScore, 0);
    EXPECT_EQ(PlayerInfo::longestWordLength, 0);
    EXPECT_EQ(PlayerInfo::longestWord, "");
    EXPECT_EQ(PlayerInfo::mostValuableWordValue, 0);
    EXPECT_EQ(PlayerInfo::mostValuableWord, "");
}

TEST_F(Records, OnlyAStrictlyBetterWordReplacesARecord) {
    build();
    play();
    struct Step {
        std::vector<std::string> letters;
        std::vector<int> values;
        int bonus;
        const char* longest;  // both the ever and the game record afterwards
        const char* valuable;
        int value;
    };
    const std::vector<Step> steps{
        {{"c", "a", "t"}, {3, 1, 1}, 0, "cat", "cat", 5},
        {{"d", "o", "g"}, {2, 1, 2}, 0, "cat", "cat", 5},  // ties keep the earlier word
        {{"h", "o", "u", "s", "e"}, {4, 1, 1, 1, 1}, 3, "house", "house", 11},
        {{"z", "o", "o"}, {10, 1, 1}, 0, "house", "zoo", 12},  // shorter but worth more
        {{"t", "i", "g", "e", "r"}, {1, 1, 2, 1, 1}, 3, "house", "zoo", 12},
    };
    for (const Step& step : steps) {
        // The steps build on each other, so their order counts. A word's value is its letter sum
        // plus the bonus, with no multiplier: house gives 4+1+1+1+1+3 = 11, then zoo beats it with
        // 12. Tiger ties house at five letters and is worth only 6+3 = 9, so it replaces neither
        // record.
        master().setInfo(step.values, step.letters, step.bonus);
        EXPECT_EQ(PlayerInfo::longestWord, step.longest);
        EXPECT_EQ(PlayerInfo::currentLongestWord, step.longest);
        EXPECT_EQ(PlayerInfo::mostValuableWord, step.valuable);
        EXPECT_EQ(PlayerInfo::currentMostValuableWord, step.valuable);
        EXPECT_EQ(PlayerInfo::mostValuableWordValue, step.value);
        EXPECT_EQ(PlayerInfo::currentMostValuableWordValue, step.value);
    }
    EXPECT_EQ(PlayerInfo::longestWordLength, 5);
}

TEST_F(Records, NewGameEmptiesOnlyTheRecordsOfTheGame) {
    build();
    play();
    spell("house");
    ASSERT_EQ(PlayerInfo::currentLongestWord, "house");
    const int best = PlayerInfo::bestScore;
    // The best score has already followed the running score here, with no game over needed.
    EXPECT_EQ(best, master().myScore);

    play();
    EXPECT_EQ(PlayerInfo::currentLongestWordLength, 0);
    EXPECT_EQ(PlayerInfo::currentLongestWord, "");
    EXPECT_EQ(PlayerInfo::currentMostValuableWordValue, 0);
    EXPECT_EQ(PlayerInfo::currentMostValuableWord, "");
    EXPECT_EQ(PlayerInfo::longestWord, "house");
    EXPECT_EQ(PlayerInfo::bestScore, best);
    EXPECT_EQ(master().topScore->text, std::to_string(best));
    EXPECT_TRUE(master().topScore->object().activeInHierarchy());  // shown beside the score
}

TEST_F(Records, SaveThenLoadRestoresTheFiveRecords) {
    build();
    SaveManager::Save(120, 6, "planet", 14, "quartz");
    // With memory emptied, the values checked below can only come from what Save stored.
    forgetRecords();
    SaveManager::Load();
    EXPECT_EQ(PlayerInfo::bestScore, 120);
    EXPECT_EQ(PlayerInfo::longestWordLength, 6);
    EXPECT_EQ(PlayerInfo::longestWord, "planet");
    EXPECT_EQ(PlayerInfo::mostValuableWordValue, 14);
    EXPECT_EQ(PlayerInfo::mostValuableWord, "quartz");
}

TEST_F(Records, TheFiveRecordsReachTheFileInOneWrite) {
    build();
    int writes = 0;
    // Counting starts after build, so a write made while the board is set up would not be
    // included.
    harness.engine().data().onWritten([&] { ++writes; });
    SaveManager::Save(120, 6, "planet", 14, "quartz");
    EXPECT_EQ(writes, 1);  // a kill can leave the old records or the new ones, never a mix
}

// How the first run ends: at game over, or with its level won.
enum class Ending { GameOver, Goal };

// Two runs of the game on one data folder.
class RecordsAcrossRuns : public ::testing::TestWithParam<Ending> {
  protected:
    RecordsAcrossRuns() { forgetRecords(); }
    ~RecordsAcrossRuns() override { forgetRecords(); }
    // Belongs to the test fixture, so it outlives both runs, which are locals of the test body.
    testing_support::TempFolder folder;

    // Makes the fixture an object that a test can create twice. The empty TestBody is needed
    // because the base leaves it pure virtual, and the using lines open its protected members to
    // the test.
    class Run : public BoardFixture {
      public:
        explicit Run(const std::filesystem::path& data) : BoardFixture(data) {}
        void TestBody() override {}
        using BoardFixture::build;
        using BoardFixture::course;
        using BoardFixture::harness;
        using BoardFixture::master;
        using BoardFixture::play;
        using BoardFixture::spell;
    };
};

TEST_P(RecordsAcrossRuns, RecordsWrittenWhenTheRunEndsSurviveARestart) {
    {
        // The inner block destroys the first board before the second one opens the same folder.
        Run first(folder.path());
        first.build({.course = GetParam() == Ending::Goal});
        first.play();
        first.spell("house");
        if (GetParam() == Ending::GameOver) {
            first.master().GameOver();
        } else {
            // A level under way whose goal lies at the start: the flight's first pass wins it.
            first.master().levelStarted = true;
            first.course->startMoving();
            first.harness.seconds(2.5);
            ASSERT_TRUE(first.course->winning);
            // Rules out game over as the cause of the save: the win alone must have written the
            // records.
            ASSERT_FALSE(first.master().isOver);
        }
    }
    // Otherwise the second run could pass on values still in memory from the first.
    forgetRecords();

    Run second(folder.path());
    second.build();
    // House is worth 4+1+1+1+1 = 8; the first word's multiplier of 2 and the bonus of 3 make 19.
    // The word record below leaves the multiplier out: 8+3 = 11.
    EXPECT_EQ(PlayerInfo::bestScore, 8 * 2 + 3);
    EXPECT_EQ(PlayerInfo::longestWord, "house");
    EXPECT_EQ(PlayerInfo::longestWordLength, 5);
    EXPECT_EQ(PlayerInfo::mostValuableWord, "house");
    EXPECT_EQ(PlayerInfo::mostValuableWordValue, 8 + 3);
}

INSTANTIATE_TEST_SUITE_P(Endings, RecordsAcrossRuns,
                         ::testing::Values(Ending::GameOver, Ending::Goal), [](const auto& info) {
                             // Names each case by its ending where gtest would otherwise show an
                             // index.
                             return std::string(info.param == Ending::Goal ? "Goal" : "GameOver");
                         });

}  // namespace
}  // namespace board_testing
