/*
 * Checks the key and value store kept in settings.json. A store reads the file when it is built,
 * answers from memory and writes through the DataFolder on each change, or once at the end of a
 * batch. Building a second store on the same folder plays a restart. Much of the rest guards one
 * rule: text the store cannot represent is copied to a damaged name before a write could lose it,
 * and an earlier copy is never replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/TempFolder.hpp"
#include "platform/core/GccWarnings.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"

namespace {

using platform::DataFolder;
using platform::Log;
using testing_support::readBytes;
using testing_support::TempFolder;
using testing_support::writeBytes;

// The fixture hides the store's name inside the tests, which is why they spell out
// platform::Settings.
class Settings : public ::testing::Test {
  protected:
    TempFolder temp;
    // The folder is given no log, so lines found in `log` come from the store alone.
    DataFolder folder{temp.path()};
    Log log{false};

    std::filesystem::path file() const { return temp.path() / "settings.json"; }
    std::filesystem::path damaged() const { return temp.path() / "settings.json.damaged"; }
    // Parses the bytes on the disk, not the store's memory. It throws if the file is missing its
    // JSON, which fails the test.
    nlohmann::json fileContent() const { return nlohmann::json::parse(readBytes(file())); }
};

TEST_F(Settings, ValuesKeepTheirKindAcrossARestart) {
    {
        platform::Settings settings(folder, log);
        settings.setInt("Coins", -42);
        // A whole float has to be stored as 2.0 and not as 2, or it would come back as an integer.
        // The check on the JSON kind below covers this.
        settings.setFloat("Volume", 2.0f);
        settings.setFloat("Fraction", 0.1f);
        settings.setString("LongestWord", "quiz \"jazz\"\n");
    }
    platform::Settings restarted(folder, log);

    EXPECT_EQ(restarted.getInt("Coins"), -42);
    EXPECT_EQ(restarted.getFloat("Volume"), 2.0f);
    EXPECT_EQ(restarted.getFloat("Fraction"), 0.1f);
    EXPECT_EQ(restarted.getString("LongestWord"), "quiz \"jazz\"\n");

    const auto json = fileContent();
    EXPECT_TRUE(json["Coins"].is_number_integer());
    EXPECT_TRUE(json["Volume"].is_number_float());
    EXPECT_TRUE(json["LongestWord"].is_string());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Settings, MissingFileStartsEmptyWithoutCreatingOne) {
    platform::Settings settings(folder, log);
    EXPECT_FALSE(settings.has("Coins"));
    EXPECT_EQ(settings.getInt("Coins", 3), 3);
    // Neither building the store nor reading from it writes; the file appears with the first value
    // set.
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Settings, DamagedFileIsSetAsideAndTheNextWriteStartsAGoodOne) {
    // An array is valid JSON but holds no keys, and an empty file counts as damaged, while a
    // missing one is a normal first start.
    const std::string damagedTexts[] = {
        "this is not json at all",
        R"([{"Coins": 3}])",
        R"({"Coins": 120, "Skin": 2, "LongestWo)",
        "",
    };
    for (const auto& text : damagedTexts) {
        SCOPED_TRACE(text);
        // The log is shared by all the cases, so it is emptied to make sure the message found
        // belongs to this one.
        log.clear();
        std::filesystem::remove(damaged());  // the copy of the case before is never replaced
        writeBytes(file(), text);

        platform::Settings settings(folder, log);
        EXPECT_FALSE(settings.has("Coins"));
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_EQ(readBytes(damaged()), text);
        EXPECT_TRUE(log.contains(
            "settings file damaged, set aside as settings.json.damaged; starting empty"));

        settings.setInt("Coins", 5);
        // Only the new value is in the file: nothing is salvaged from the damaged text, not even
        // the readable start of the one cut short.
        EXPECT_EQ(fileContent(), nlohmann::json({{"Coins", 5}}));
        EXPECT_EQ(readBytes(damaged()), text);
    }
}

// Each start that finds the player's text damaged keeps it under a name of its own.
TEST_F(Settings, ACopyKeptAtOneStartIsNotReplacedAtTheNext) {
    struct Case {
        const char* what;
        const char* first;   // the file at the first start
        const char* second;  // the file at the second start
    };
    const Case cases[] = {
        {"two damaged files", "not json", "[1, 2]"},
        {"two files with values the store cannot hold", R"({"Owned": [1]})",
         R"({"Coins": 4, "Mute": true})"},
        {"a damaged file after one with such a value", R"({"Owned": [1]})", "{\"Coi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so that the numbering of copies starts again from the plain
        // name.
        TempFolder fresh;
        DataFolder data{fresh.path()};
        for (const char* text : {c.first, c.second}) {
            // Each pass is one start: the file is put in place, a store reads it, and the write
            // that follows would destroy the text if no copy had been made.
            writeBytes(fresh.path() / "settings.json", text);
            platform::Settings settings(data, log);
            settings.setInt("Skin", 1);
        }
        EXPECT_EQ(readBytes(fresh.path() / "settings.json.damaged"), c.first);
        EXPECT_EQ(readBytes(fresh.path() / "settings.json.damaged-2"), c.second);
    }
}

TEST_F(Settings, UnsupportedEntriesAreSkippedAndTheOriginalTextKept) {
    // Coins is the one entry the store can hold. Huge is a whole number, but 5000000000 is above
    // 2147483647, the largest 32-bit int.
    const std::string text =
        R"({"Coins": 7, "Mute": true, "Owned": [1, 2], "Gone": null, "Huge": 5000000000})";
    writeBytes(file(), text);

    platform::Settings settings(folder, log);
    EXPECT_EQ(settings.getInt("Coins"), 7);
    for (const char* key : {"Mute", "Owned", "Gone", "Huge"}) {
        EXPECT_FALSE(settings.has(key)) << key;
        EXPECT_TRUE(log.contains(std::string("settings entry skipped, unsupported value: ") + key))
            << key;
    }
    // The copy exists as soon as the store is built, before any value is set.
    EXPECT_EQ(readBytes(damaged()), text);

    settings.setInt("Skin", 1);
    // The write leaves out the four skipped entries, so from here on they survive only in the
    // copy.
    EXPECT_EQ(fileContent(), nlohmann::json({{"Coins", 7}, {"Skin", 1}}));
    EXPECT_EQ(readBytes(damaged()), text);
}

TEST_F(Settings, ManyOrLongUnsupportedEntriesAreReportedInAFewShortLines) {
    // This key is 1 + 1000 = 1001 bytes long. It comes before the "entry" keys both in the file
    // and in alphabetical order, so it is among the few that are named; its name is cut after 80
    // characters.
    std::string text = "{\"Coins\": 7, \"a" + std::string(1000, 'k') + "\": true";
    for (int i = 0; i < 10000; ++i)
        text += ", \"entry" + std::to_string(i) + "\": null";
    writeBytes(file(), text + "}");

    platform::Settings settings(folder, log);
    EXPECT_EQ(settings.getInt("Coins"), 7);
    // There are 10,001 unsupported entries, the long one and 10,000 nulls. Five are named, which
    // leaves 9,996 for the summary line.
    EXPECT_EQ(log.count("settings entries skipped, unsupported values: ... and 9996 more"), 1u);
    EXPECT_TRUE(log.contains("settings entry skipped, unsupported value: a" + std::string(79, 'k') +
                             "... (1001 bytes)"));
    // The two extra lines are the summary and the notice about the copy.
    EXPECT_LE(log.lines().size(), platform::kReportsShown + 2);  // and the copy kept
    for (const std::string& line : log.lines())
        EXPECT_LT(line.size(), 200u) << line;
}

TEST_F(Settings, ValuesOfAnotherKindAreReadWhenTheyConvertWithoutLoss) {
    // A string converts to a number only if all of it is one, so "-7" does and " 7" does not. A
    // number converts to int only if it is whole and in range, which rules out 2.5 and 3e9, and it
    // never converts to a string.
    writeBytes(file(), R"({"BestScore": "100", "Whole": 100.0, "Mute": 0, "Half": 2.5,
                          "Word": "cat", "Huge": 3e9, "Padded": " 7", "Below": "-7"})");
    const platform::Settings settings(folder, log);
    struct Case {
        const char* key;
        int asInt;  // -1, -1.0 and "none": the fallback was read
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"BestScore", 100, 100.0f, "100"}, {"Whole", 100, 100.0f, "none"},
        {"Mute", 0, 0.0f, "none"},         {"Half", -1, 2.5f, "none"},
        {"Word", -1, -1.0f, "cat"},        {"Huge", -1, 3e9f, "none"},
        {"Padded", -1, -1.0f, " 7"},       {"Below", -7, -7.0f, "-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(settings.getInt(c.key, -1), c.asInt);
        EXPECT_EQ(settings.getFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(settings.getString(c.key, "none"), c.asString);
    }
    // Reading a value as another kind is no damage: nothing is logged and no copy is made.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(damaged()));
}

TEST_F(Settings, AValueThatCannotBeReadIsCopiedBeforeAWriteReplacesIt) {
    const std::string text = R"({"BestScore": "lots", "Whole": 100.0, "Word": 3})";
    writeBytes(file(), text);
    platform::Settings settings(folder, log);

    settings.setInt("Whole", 120);  // it read as 100: nothing is lost
    EXPECT_FALSE(std::filesystem::exists(damaged()));
    settings.setInt("BestScore", 150);
    // The copy equals the text found at the start, with Whole still 100.0, although the file was
    // already rewritten with 120. It must therefore come from the text that was loaded and not
    // from the current file.
    EXPECT_EQ(readBytes(damaged()), text);
    EXPECT_TRUE(
        log.contains("settings file entry BestScore of another kind replaced, copy kept as "
                     "settings.json.damaged"));
    // The marker shows whether a second copy is made. Word holds 3, which does not read as a
    // string, so replacing it would call for a copy if the text had not been kept already.
    writeBytes(damaged(), "looked at");
    settings.setString("Word", "cat");  // the original text is kept once
    EXPECT_EQ(readBytes(damaged()), "looked at");
    EXPECT_EQ(fileContent(), nlohmann::json({{"BestScore", 150}, {"Whole", 120}, {"Word", "cat"}}));
}

PLUMTREL_STRING_JOIN_WARNINGS_OFF  // "-" + a temporary string, see GccWarnings.hpp
TEST_F(Settings, ADamagedFileTakesTheNextFreeNameAndIsNeverWrittenOver) {
    struct Case {
        const char* text;
        // Counted from the plain name: 1 blocks settings.json.damaged alone, 9 blocks everything
        // up to settings.json.damaged-9.
        int blockedNames;    // names of damaged copies taken by folders
        const char* keptAs;  // empty: no name was free
    };
    const Case cases[] = {
        {"not json", 1, "settings.json.damaged-2"},
        {R"({"Coins": 3, "Owned": [1]})", 1, "settings.json.damaged-2"},
        {"not json", 9, ""},
        {R"({"Coins": 3, "Owned": [1]})", 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ", " + std::to_string(c.blockedNames));
        TempFolder fresh;
        DataFolder data{fresh.path()};
        for (int n = 1; n <= c.blockedNames; ++n) {
            const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
            std::filesystem::create_directory(fresh.path() / ("settings.json.damaged" + suffix));
        }
        writeBytes(fresh.path() / "settings.json", c.text);

        platform::Settings settings(data, log);
        settings.setInt("Skin", 2);
        // The value is readable in every case, even when no name was free and the store could not
        // write it.
        EXPECT_EQ(settings.getInt("Skin"), 2);
        if (*c.keptAs != '\0') {
            EXPECT_EQ(readBytes(fresh.path() / c.keptAs), c.text);
            EXPECT_EQ(nlohmann::json::parse(readBytes(fresh.path() / "settings.json"))["Skin"], 2);
        } else {
            // With no free name the file holds the only copy of the player's text, so the store
            // leaves it as it is and the new value stays in memory.
            EXPECT_EQ(readBytes(fresh.path() / "settings.json"), c.text);
            EXPECT_TRUE(std::filesystem::is_directory(fresh.path() / "settings.json.damaged-9"));
        }
    }
}
PLUMTREL_STRING_JOIN_WARNINGS_ON

TEST_F(Settings, ABatchWritesItsChangesOnceWhenTheOutermostBatchEnds) {
    platform::Settings settings(folder, log);
    // Written before the callback is registered, so it is not counted. It also gives the file a
    // known content to keep during the batch.
    settings.setInt("Coins", 1);
    int writes = 0;
    folder.onWritten([&] { ++writes; });
    {
        platform::Settings::Batch batch(settings);
        settings.setInt("Coins", 2);
        {
            platform::Settings::Batch inner(settings);
            settings.setString("Skin", "owl");
        }
        // Deleting and setting a key again within a batch leaves no trace: only the state at the
        // end is written.
        settings.deleteKey("Coins");
        settings.setInt("Coins", 3);
        EXPECT_EQ(writes, 0);
        // Until the batch ends the file keeps its old content, while reads from the store see the
        // new values.
        EXPECT_EQ(fileContent(), nlohmann::json({{"Coins", 1}}));
        EXPECT_EQ(settings.getString("Skin"), "owl");
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(fileContent(), nlohmann::json({{"Coins", 3}, {"Skin", "owl"}}));
    { platform::Settings::Batch idle(settings); }
    // A batch in which nothing changed does not write at its end.
    EXPECT_EQ(writes, 1);
}

// The game sets some values again at every start ("Coins" plus nothing): a value that the file
// holds already is not written again, one of another kind or a changed one is, and so is any
// value after a write that failed, since the file may lack it.
TEST_F(Settings, SettingTheValueTheFileHoldsWritesNothing) {
    platform::Settings settings(folder, log);
    settings.setInt("Coins", 7);
    settings.setString("Skin", "owl");
    int writes = 0;
    folder.onWritten([&] { ++writes; });
    settings.setInt("Coins", 7);
    settings.setString("Skin", "owl");
    EXPECT_EQ(writes, 0);
    // Equal in value but of another kind, 7.0 against 7, so the file has to be written to keep the
    // kind.
    settings.setFloat("Coins", 7.0f);
    EXPECT_EQ(writes, 1);
    settings.setString("Skin", "jay");
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(fileContent(), nlohmann::json({{"Coins", 7.0f}, {"Skin", "jay"}}));

    writeBytes(temp.path() / "blocker", "");
    // A regular file stands where a parent folder is needed, so "data" can never be created and
    // every write fails.
    DataFolder blocked{temp.path() / "blocker" / "data"};
    platform::Settings unwritten(blocked, log);
    unwritten.setInt("Coins", 4);
    // Emptied so that the message must come from the second set. The value is the same as in
    // memory, but the failed write means the file may lack it, so the store has to try again.
    log.clear();
    unwritten.setInt("Coins", 4);
    EXPECT_TRUE(log.contains("settings file could not be written: settings.json"));
}

TEST_F(Settings, DeletedKeysStayDeletedAfterARestart) {
    platform::Settings settings(folder, log);
    settings.setInt("Coins", 10);
    settings.setString("LongestWord", "zebra");
    settings.setInt("Mute", 1);

    settings.deleteKey("Coins");
    // Deleting a key that was never set is allowed and changes nothing.
    settings.deleteKey("NeverSet");
    EXPECT_FALSE(settings.has("Coins"));
    // A temporary store reads the file afresh, which shows that the deletion reached the disk and
    // not only the memory of `settings`.
    EXPECT_FALSE(platform::Settings(folder, log).has("Coins"));
    EXPECT_TRUE(platform::Settings(folder, log).has("LongestWord"));

    settings.deleteAll();
    EXPECT_FALSE(settings.has("LongestWord"));
    // Deleting everything leaves a file with an empty object; the file itself is not removed.
    EXPECT_EQ(fileContent(), nlohmann::json::object());
    const platform::Settings restarted(folder, log);
    EXPECT_FALSE(restarted.has("LongestWord") || restarted.has("Mute"));
}

TEST_F(Settings, FloatsWithoutAJsonFormAreRefused) {
    platform::Settings settings(folder, log);
    settings.setFloat("Volume", 0.5f);
    // JSON has no form for NaN or infinity. Each is refused with its own log line, and the 0.5 set
    // before stays both in the file and for the next start.
    settings.setFloat("Volume", std::nanf(""));
    settings.setFloat("Volume", INFINITY);

    EXPECT_EQ(platform::Settings(folder, log).getFloat("Volume"), 0.5f);
    EXPECT_EQ(log.count("settings value refused, not a finite number: Volume"), 2u);
}

TEST_F(Settings, FailedWriteIsLoggedAndTheValueStillReads) {
    writeBytes(temp.path() / "blocker", "");
    DataFolder blocked{temp.path() / "blocker" / "data"};
    platform::Settings settings(blocked, log);

    settings.setInt("Coins", 4);
    // The value stays in memory although the write failed, so the running game goes on with it; it
    // would be missing after a restart.
    EXPECT_EQ(settings.getInt("Coins"), 4);
    EXPECT_TRUE(log.contains("settings file could not be written: settings.json"));
}

}  // namespace
