// The stars file: its exact written form, what it reads, and what the progress component does
// with a first run, a finished level, a restart and a damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/levels/JsonHelper.hpp"
#include "support/Harness.hpp"

namespace {

using plumtrel::JsonHelper;
using plumtrel::oneLevel;
using plumtrel::PlayerScript;
using Records = std::vector<oneLevel>;

TEST(JsonHelper, WritesTheCompactFormOnOneLine) {
    // The outer braces have blanks inside while the records have none. The comparison is exact, so
    // a change of spacing fails here.
    EXPECT_EQ(JsonHelper::ToJson({}), "{ \"Items\": [] }");
    EXPECT_EQ(
        JsonHelper::ToJson({{1, 3}, {2, 1}}),
        "{ \"Items\": [{\"levelID\":1,\"numberOfStars\":3},{\"levelID\":2,\"numberOfStars\":1}] }");
    // The records are out of order and one has 0 stars: writing and reading back neither sorts nor
    // drops them.
    const Records records{{5, 2}, {1, 3}, {80, 0}};
    EXPECT_EQ(JsonHelper::FromJson(JsonHelper::ToJson(records)), records);
}

TEST(JsonHelper, ReadsAnyObjectWithAnItemsArrayAndRefusesTheRest) {
    struct Case {
        const char* text;
        // No value means that the whole text is refused, which differs from a text read as an
        // empty list.
        std::optional<Records> read;
    };
    // The text must be an object with an array under exactly "Items"; "items" does not count.
    // Within the array null is skipped, unknown keys are ignored and a missing number reads 0, but
    // one item of the wrong kind refuses the whole text. Whole numbers are taken from 3.0 or "1",
    // while 1.5, " 1", true and values too large for an int are refused. Ranges are not checked
    // here, so level 99 passes.
    const Case cases[] = {
        {"{\n \"Items\" : [ {\"numberOfStars\": 2, \"levelID\": 4} ] }", Records{{4, 2}}},
        {R"({"Items": [{"levelID": 7}, {}]})", Records{{7, 0}, {0, 0}}},  // missing reads 0
        {R"({"Items": [null, {"levelID": 1, "numberOfStars": 1, "extra": "x"}], "v": 2})",
         Records{{1, 1}}},
        {R"({"Items": [{"levelID": 99, "numberOfStars": 9}]})", Records{{99, 9}}},  // kept
        {"", std::nullopt},
        {"{ \"Items\": [", std::nullopt},
        {"[]", std::nullopt},
        {R"({"items": []})", std::nullopt},
        {R"({"Items": {"levelID": 1}})", std::nullopt},
        {R"({"Items": [3]})", std::nullopt},
        // Numbers of other kinds read as the settings read them: without loss or not at all.
        {R"({"Items": [{"levelID": "1", "numberOfStars": 3.0}]})", Records{{1, 3}}},
        {R"({"Items": [{"levelID": 2.0, "numberOfStars": "-1"}]})", Records{{2, -1}}},
        {R"({"Items": [{"levelID": "1.5"}]})", std::nullopt},
        {R"({"Items": [{"levelID": " 1"}]})", std::nullopt},
        {R"({"Items": [{"levelID": true}]})", std::nullopt},
        {R"({"Items": [{"levelID": 1e10}]})", std::nullopt},
        {R"({"Items": [{"levelID": 1.5}]})", std::nullopt},
        {R"({"Items": [{"numberOfStars": 99999999999}]})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonHelper::FromJson(c.text), c.read) << c.text;
}

// A progress component in a fresh engine over one data folder, as at a start of the game.
struct Progress : ::testing::Test {
    // The running test's name is part of the path, so tests do not share a data folder. GoogleTest
    // sets the current test before it builds the fixture, which is why this can be a member's
    // initial value.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("plumtrel-stars-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<platform::Harness> harness;

    // Clears what an interrupted earlier run may have left, so a test that expects a first run
    // really gets one.
    void SetUp() override { std::filesystem::remove_all(folder); }
    void TearDown() override {
        // The engine goes first, so that whatever it still does with the folder while closing
        // happens before the folder is removed.
        harness.reset();
        std::filesystem::remove_all(folder);
    }
    // Can be called repeatedly in one test to act as a restart over the same folder. Each call
    // ends the engine before it, so references returned by earlier calls must not be used
    // afterwards.
    PlayerScript& start() {
        // The static pointer outlives the engine. Left set, it would make the new component take
        // itself for a second one and stop at once.
        PlayerScript::instance = nullptr;
        harness = std::make_unique<platform::Harness>(1, folder);
        auto& player = harness->engine().create("Player").add<PlayerScript>();
        // Lets the new component do its start-up now, so the stars file has been read or created
        // when this returns.
        harness->engine().flushCreated();
        return player;
    }
    std::filesystem::path file() const { return folder / "levelData.json"; }
    // Returns the file's characters unchanged, line ends included; a file that is missing gives an
    // empty string.
    std::string fileText() const {
        std::ifstream in(file());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // SetUp removed the folder, so it has to be made before the file can be opened. The temporary
    // stream closes at the end of its statement, so the text is complete on disk before a
    // following start() reads it.
    void writeFile(const std::string& text) {
        std::filesystem::create_directories(folder);
        std::ofstream(file()) << text;
    }
};

TEST_F(Progress, FirstRunCreatesTheFileAndAFinishedLevelIsStoredExactly) {
    PlayerScript& player = start();
    EXPECT_EQ(fileText(), "{ \"Items\": [] }");
    EXPECT_EQ(player.highestLevel, 0);
    player.levelComplete(1, 3);
    EXPECT_EQ(fileText(), "{ \"Items\": [{\"levelID\":1,\"numberOfStars\":3}] }");
    // Finishing level 1 moves the selection on to level 2, while the highest level stays the one
    // actually finished.
    EXPECT_EQ(player.selectedLevel, 2);
    EXPECT_EQ(player.highestLevel, 1);
    EXPECT_EQ(player.totalStars, 3);
}

TEST_F(Progress, StarsAreOnlyEverRaisedAndASecondStartRestoresThem) {
    PlayerScript& player = start();
    player.levelComplete(1, 2);
    player.levelComplete(2, 1);
    player.levelComplete(1, 1);  // fewer: kept at 2
    player.levelComplete(2, 3);  // more: raised
    player.levelComplete(3, 0);  // a failed level stores nothing
    // The exact text shows that a better result replaces the level's record in place: there is no
    // second record for level 2 and none for the failed level 3.
    EXPECT_EQ(fileText(), JsonHelper::ToJson({{1, 2}, {2, 3}}));
    EXPECT_EQ(player.totalStars, 5);

    // From here on "player" belongs to an engine that is gone; only "again" may be used.
    PlayerScript& again = start();
    EXPECT_EQ(again.highestLevel, 2);
    EXPECT_EQ(again.totalStars, 5);
    EXPECT_EQ(again.numberOfStars(2), 3);
    // A level without a record has 0 stars.
    EXPECT_EQ(again.numberOfStars(3), 0);
}

TEST_F(Progress, OutOfRangeValuesAreClampedWhereUsedAndKeptInTheFile) {
    // One level with two records, a level beyond the game's 80 and a negative number of stars, all
    // as a hand-edited file might have them.
    const std::string edited = JsonHelper::ToJson({{5, 9}, {120, 2}, {3, -4}, {5, 1}});
    writeFile(edited);
    PlayerScript& player = start();
    EXPECT_EQ(player.highestLevel, 5);      // level 120 is not a level of the game
    EXPECT_EQ(player.numberOfStars(5), 1);  // the later record of a level wins
    // The best record of level 5 says 9 and counts as 3, and the -4 of level 3 counts as 0. The
    // total thus takes the best record, where numberOfStars above takes the last.
    EXPECT_EQ(player.totalStars, 3 + 0);    // level 5 counts once, with its best record
    // Starting up must not write the clamped values back.
    EXPECT_EQ(fileText(), edited);
}

TEST_F(Progress, OnlyTheLevelsOfTheGameCountAndEachOnce) {
    struct Case {
        Records records;
        int highestLevel;
        int totalStars;
    };
    // Levels 1 to 80 count, so 0, 81 and both ends of int add nothing. In the third case level 2
    // counts 3 from its better record and levels -1 and -3 are ignored, giving 3 + 3 + 1 = 7. In
    // the last one the best record, 2, counts although a 0 follows it.
    const Case cases[] = {
        {{{2147483647, 3}}, 0, 0},  // would open every level
        {{{-2147483648, 3}, {0, 3}, {81, 3}}, 0, 0},
        {{{1, 3}, {1, 3}, {2, 3}, {2, 2}, {-1, 3}, {3, 1}, {-3, 3}}, 3, 3 + 3 + 1},
        {{{80, 3}, {80, 2147483647}, {79, -2147483648}}, 80, 3},
        {{{4, 1}, {4, 2}, {4, 0}}, 4, 2},
    };
    for (const Case& c : cases) {
        const std::string edited = JsonHelper::ToJson(c.records);
        // Opening the file for writing empties it, so nothing of the case before remains.
        writeFile(edited);
        PlayerScript& player = start();
        EXPECT_EQ(player.highestLevel, c.highestLevel) << edited;
        EXPECT_EQ(player.totalStars, c.totalStars) << edited;
        EXPECT_EQ(fileText(), edited);  // the records are the player's: kept as they are
    }
}

TEST_F(Progress, RecordsWithNumbersOfOtherKindsAreReadNotSetAside) {
    writeFile(
        R"({"Items": [{"levelID": 1, "numberOfStars": 3.0}, {"levelID": "2", "numberOfStars": "1"}]})");
    PlayerScript& player = start();
    EXPECT_EQ(player.highestLevel, 2);
    // 3.0 and "1" are both taken as whole numbers: 3 + 1 = 4.
    EXPECT_EQ(player.totalStars, 4);
    // The absence of this copy shows that the file was accepted, not replaced by a new one.
    EXPECT_FALSE(std::filesystem::exists(folder / "levelData.json.damaged"));
}

TEST_F(Progress, TheSelectionStaysAtTheLastLevel) {
    PlayerScript& player = start();
    // Level 80 is the last one; moving on by one, as after other levels, would select a level that
    // does not exist.
    player.selectedLevel = 80;
    player.levelComplete(80, 3);
    EXPECT_EQ(player.selectedLevel, 80);
}

TEST_F(Progress, ADamagedFileIsSetAsideReportedAndNeverWrittenOver) {
    // Three kinds of damage: JSON that breaks off, valid JSON whose "Items" is no array, and bytes
    // that are no JSON at all.
    for (const std::string damaged :
         {"{ \"Items\": [{\"levelID\":1,", "{\"Items\": 3}", "\x01\xff"}) {
        // A copy already present keeps its name, so without this the next round's file would be
        // set aside under another one and the comparison below would read the old copy.
        std::filesystem::remove(folder / "levelData.json.damaged");  // never replaced
        writeFile(damaged);
        PlayerScript& player = start();
        EXPECT_EQ(player.saveLevelData, Records{}) << damaged;
        EXPECT_EQ(fileText(), "{ \"Items\": [] }");
        std::ifstream kept(folder / "levelData.json.damaged");
        // The player's damaged file is kept byte for byte, so nothing in it is lost.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
        EXPECT_TRUE(harness->logged(
            "the stars file levelData.json cannot be parsed; set aside as levelData.json.damaged"));
        player.levelComplete(1, 2);  // the game plays on from the template
        EXPECT_EQ(fileText(), JsonHelper::ToJson({{1, 2}}));
    }
}

TEST_F(Progress, AStarsFileThatIsALinkIsSetAsideNeverFollowed) {
    // This file lies beside the test's folder, where TearDown does not reach it, so the test
    // removes it itself at the end.
    const auto outside = folder.parent_path() / "plumtrel-stars-outside.json";
    // The target is a valid stars file with level 80 won. If the link were followed, highestLevel
    // would be 80 and not 0.
    const std::string elsewhere = JsonHelper::ToJson({{80, 3}});
    std::ofstream(outside) << elsewhere;
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(outside, file());
    PlayerScript& player = start();
    EXPECT_EQ(player.highestLevel, 0);
    EXPECT_TRUE(
        harness->logged("the stars file levelData.json is not a regular file; set aside "
                        "as levelData.json.damaged"));
    player.levelComplete(1, 2);
    // After the link was moved away, the write makes a regular file under the old name.
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    EXPECT_EQ(fileText(), JsonHelper::ToJson({{1, 2}}));
    // The link's target still has its old text: neither the start nor the finished level wrote
    // through to it.
    std::ifstream kept(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), elsewhere);
    std::filesystem::remove(outside);
}

TEST_F(Progress, AFileThatCannotBeMovedAsideIsLeftAlone) {
    writeFile("not json");
    // Every name the set-aside could take is a folder that is not empty, so the move fails.
    std::filesystem::create_directories(folder / "levelData.json.damaged" / "busy");
    // The set-aside tries the plain name first and then the numbers 2 to 9, so all nine have to be
    // blocked.
    for (int n = 2; n <= 9; ++n)
        std::filesystem::create_directories(
            folder / ("levelData.json.damaged-" + std::to_string(n)) / "busy");
    PlayerScript& player = start();
    player.levelComplete(1, 3);
    // As the text could not be kept elsewhere, finishing a level must not overwrite it. The stars
    // live in memory only.
    EXPECT_EQ(fileText(), "not json");
    EXPECT_TRUE(
        harness->logged("the stars file levelData.json cannot be parsed and cannot be set aside; "
                        "it is left as it is"));
    EXPECT_EQ(player.totalStars, 3);  // this session still counts what was won
}

TEST_F(Progress, AFailedWriteIsLogged) {
    std::filesystem::create_directories(folder.parent_path());
    // A regular file at the folder's path makes it impossible to create the folder or anything
    // inside it, so every write of the stars file fails.
    std::ofstream(folder) << "a file where the folder should be";
    PlayerScript& player = start();
    // The failure must not stop the game: it is reported in the log and play goes on.
    player.levelComplete(1, 1);
    // The first start, then the level's read and its write.
    EXPECT_EQ(harness->loggedCount("cannot write the stars file levelData.json"), 3u);
    // The engine is closed before the blocking file is removed. TearDown then finds neither, which
    // reset() and remove_all both accept.
    harness.reset();
    std::filesystem::remove(folder);
}

TEST_F(Progress, CoinsAreAddedToTheStoredPurse) {
    PlayerScript& player = start();
    EXPECT_TRUE(harness->engine().settings().has("Coins"));  // created at 0 by the start
    player.updateCoins(30);
    player.updateCoins(20);
    // The stored value is the sum of both calls, 30 + 20, and not just the last amount.
    EXPECT_EQ(harness->engine().settings().getInt("Coins"), 50);
    EXPECT_EQ(player.totalCoins, 50);
    EXPECT_EQ(start().totalCoins, 50);
}

TEST_F(Progress, ThePurseStaysFromZeroToItsCeiling) {
    struct Case {
        long long stored;  // "Coins" in the settings file
        int added;         // a level's coins, or a price taken
        int shownAtStart;
        int afterwards;
    };
    // The purse is held between 0 and 999,999,999, both when read and after each change:
    // 999,999,990 + 100 stops at the ceiling and 5 - 10 at 0. A stored debt counts as 0 before
    // anything is added, so -50 with 10 more gives 10 and not -40.
    const Case cases[] = {
        {2147483647, 18, 999'999'999, 999'999'999},  // an int at its end would wrap around
        {999'999'990, 100, 999'999'990, 999'999'999},
        {-50, 0, 0, 0},  // a debt is never shown
        {-50, 10, 0, 10},
        {5, -10, 5, 0},
        {-2147483648LL, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // The settings of the case before have to go, as the purse is stored there. The new value
        // is written by hand, before the start that reads it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "settings.json") << "{\"Coins\": " << c.stored << "}";
        PlayerScript& player = start();
        EXPECT_EQ(player.totalCoins, c.shownAtStart) << c.stored;
        player.updateCoins(c.added);
        EXPECT_EQ(player.totalCoins, c.afterwards) << c.stored << " + " << c.added;
        // The stored number must match the one shown, so even adding 0 to a stored -50 leaves 0 in
        // the settings.
        EXPECT_EQ(harness->engine().settings().getInt("Coins"), c.afterwards) << c.stored;
    }
}

TEST_F(Progress, ASecondProgressComponentStopsAtOnce) {
    PlayerScript& first = start();
    first.levelComplete(1, 3);
    writeFile(JsonHelper::ToJson({}));  // a second reading would find no stars
    // This one is added to the same engine without clearing the static pointer as start() does, so
    // it meets the first component.
    auto& second = harness->engine().create("Player2").add<PlayerScript>();
    harness->engine().flushCreated();
    // The newcomer leaves the pointer alone and reads nothing, so its own totals stay at their
    // initial values.
    EXPECT_EQ(PlayerScript::instance, &first);
    EXPECT_EQ(second.totalStars, 0);
    EXPECT_TRUE(second.saveLevelData.empty());
    EXPECT_EQ(harness->engine().settings().getInt("Coins"), 0);
}

}  // namespace
