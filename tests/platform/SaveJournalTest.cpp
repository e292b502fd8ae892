/*
 * Exercises the journal that lets several files be saved as one change. A change gathers writes in
 * memory, and reads through the folder see them at once while the disk keeps its old bytes. At its
 * end the files land together and no journal is left. If that is cut short or fails, the journal
 * stays, and building a DataFolder on the same path either finishes it or sets it aside as
 * damaged. The tests therefore compare two views, what the folder answers and what raw reads of
 * the disk show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/TempFolder.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/SaveJournal.hpp"

namespace {

using platform::DataFolder;
using testing_support::readBytes;
using testing_support::TempFolder;
using testing_support::writeBytes;
namespace journal = platform::saveJournal;

TEST(SaveJournal, ReadsBackWhatItWroteByteForByteAndRefusesAnythingElse) {
    // The explicit length 8 lets the second content hold zero bytes: seven characters are written
    // out and the eighth is the literal's terminator. Without it the string would end at the first
    // zero, after four bytes.
    const journal::Files files = {{"levelData.json", "{ \"Items\": [] }"},
                                  {"savedSkins.txt", std::string("0\n1\n\0\xff\n", 8)},
                                  {"settings.json", ""}};
    const std::string text = journal::text(files);
    EXPECT_EQ(journal::parse(text), files);
    EXPECT_EQ(journal::parse(journal::text({})), journal::Files{});
    const std::string refused[] = {
        "",
        text.substr(0, text.size() - 1),                         // cut short
        "plumtrel save journal 2\nend\n",                        // another version
        "plumtrel save journal 1\n../settings.json 0\n\nend\n",  // a name outside the folder
        "plumtrel save journal 1\na 5\nab\nend\n",               // a length beyond the text
        "plumtrel save journal 1\na -1\n\nend\n",
        "plumtrel save journal 1\na 0\n\na 0\n\nend\n",  // one file twice
        text + "x",
    };
    // A refusal is nullopt, which differs from the empty Files that a journal of no files gives.
    // So an empty text is refused although an empty change is valid.
    for (const auto& bad : refused) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(journal::parse(bad), std::nullopt);
    }
}

// Inside these tests the plain name Change means this fixture, so the type under test has to be
// written DataFolder::Change.
class Change : public ::testing::Test {
  protected:
    // The order of these members matters: folder is built from temp and log, so it must be
    // declared after them, and it is then destroyed before them.
    TempFolder temp;
    platform::Log log{false};
    DataFolder folder{temp.path(), &log};

    // Reads around the folder, so a write still held in a change does not show here.
    std::string onDisk(const char* name) const { return readBytes(temp.path() / name); }
    bool journalLeft() const {
        return std::filesystem::exists(temp.path() / DataFolder::journalName);
    }
};

TEST_F(Change, HoldsItsWritesBackAndLandsThemTogetherAtItsEnd) {
    ASSERT_TRUE(folder.write("settings.json", "old settings"));
    int writes = 0;
    // Registered after the first write, so the count covers the change alone.
    folder.onWritten([&] { ++writes; });
    {
        DataFolder::Change outer(folder);
        {
            // The end of a nested change lands nothing. The disk and the count are still untouched
            // after this scope, and only the end of the outer change writes.
            DataFolder::Change inner(folder);
            EXPECT_TRUE(folder.write("settings.json", "first"));
        }
        EXPECT_TRUE(folder.write("levelData.json", "stars"));
        EXPECT_TRUE(folder.write("settings.json", "settings"));
        EXPECT_EQ(folder.read("settings.json"), "settings");  // read back from the change
        EXPECT_TRUE(folder.exists("levelData.json"));
        EXPECT_EQ(onDisk("settings.json"), "old settings");
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "levelData.json"));
        EXPECT_EQ(writes, 0);
    }
    EXPECT_EQ(onDisk("settings.json"), "settings");
    EXPECT_EQ(onDisk("levelData.json"), "stars");
    EXPECT_FALSE(journalLeft());
    EXPECT_GT(writes, 0);
}

TEST_F(Change, ThatCannotReachTheDiskSaysSoAndKeepsItsJournal) {
    ASSERT_TRUE(folder.write("settings.json", "old settings"));
    std::filesystem::create_directory(temp.path() / "levelData.json");  // cannot be replaced
    DataFolder::Change change(folder);
    folder.write("settings.json", "new settings");
    folder.write("levelData.json", "stars");
    EXPECT_FALSE(change.commit());
    // Both names are reported though only levelData.json is blocked, because the change succeeds
    // or fails as a whole.
    EXPECT_TRUE(log.contains("a save could not be written: levelData.json, settings.json"));
    // The journal stays for the next start, which finishes what it can and keeps trying.
    EXPECT_TRUE(journalLeft());
    EXPECT_EQ(folder.read("settings.json"), "new settings");
}

// A kill after the journal was written: the next start finishes the change, whichever of its
// files were replaced already.
TEST_F(Change, InterruptedIsFinishedByTheNextStart) {
    const journal::Files files = {{"levelData.json", "new stars"}, {"settings.json", "new"}};
    struct Case {
        const char* what;
        const char* settingsOnDisk;
    };
    for (const Case& c : {Case{"before any file", "old"}, Case{"after the settings", "new"}}) {
        SCOPED_TRACE(c.what);
        // The second case stands for a kill between two replacements: settings.json is new
        // already, levelData.json still old. Replaying the whole journal gives the same result
        // from either state.
        writeBytes(temp.path() / "settings.json", c.settingsOnDisk);
        writeBytes(temp.path() / "levelData.json", "old stars");
        writeBytes(temp.path() / DataFolder::journalName, journal::text(files));
        // Recovery runs in the constructor. The fixture's own folder was built before the journal
        // existed, so a second one has to play the restart.
        DataFolder restarted{temp.path(), &log};
        EXPECT_EQ(onDisk("settings.json"), "new");
        EXPECT_EQ(onDisk("levelData.json"), "new stars");
        EXPECT_FALSE(journalLeft());
        EXPECT_TRUE(log.contains("an interrupted save was finished from saves.journal"));
    }
}

TEST_F(Change, ADamagedJournalIsSetAsideAndChangesNothing) {
    writeBytes(temp.path() / "settings.json", "old");
    // The first line is valid, but the entry announces 9 bytes and the text stops there, as if the
    // journal itself had been cut short while being written.
    writeBytes(temp.path() / DataFolder::journalName, "plumtrel save journal 1\nsettings.json 9");
    DataFolder restarted{temp.path(), &log};
    EXPECT_EQ(onDisk("settings.json"), "old");
    EXPECT_FALSE(journalLeft());
    EXPECT_EQ(onDisk("saves.journal.damaged"), "plumtrel save journal 1\nsettings.json 9");
    EXPECT_TRUE(log.contains("the save journal is damaged; set aside as saves.journal.damaged"));
}

}  // namespace
