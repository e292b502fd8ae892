// The data folder's saves made off the frame: on the writer's thread, or held until a flush
// (the deterministic stand-in for a disk slower than any frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/TempFolder.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/SaveMode.hpp"

namespace {

using platform::DataFolder;
using platform::SaveMode;
using testing_support::readBytes;
using testing_support::TempFolder;

// A data folder whose saves are made later, in a fresh folder.
struct LaterSaves {
    TempFolder temp;
    platform::Log log{false};
    std::optional<DataFolder> folder;  // reset: the game closes it

    explicit LaterSaves(SaveMode mode) { folder.emplace(temp.path(), &log, mode); }
    std::string onDisk(const char* name) const { return readBytes(temp.path() / name); }
};

// Runs `test` on the writer's thread and with the saves held until a flush.
template <class Test>
void inEachLaterMode(Test test) {
    for (SaveMode mode : {SaveMode::InBackground, SaveMode::OnFlush}) {
        SCOPED_TRACE(mode == SaveMode::InBackground ? "in the background" : "on flush");
        LaterSaves saves(mode);
        test(saves, *saves.folder, mode);
    }
}

TEST(SavesMadeLater, LandInTheOrderTheyWereMadeAndReadBackMeanwhile) {
    inEachLaterMode([](LaterSaves& saves, DataFolder& folder, SaveMode mode) {
        for (int coins = 0; coins < 20; ++coins)
            ASSERT_TRUE(folder.write("settings.json", std::to_string(coins)));
        {
            DataFolder::Change change(folder);
            folder.write("levelData.json", "stars");
            folder.write("settings.json", "coins of the finish");
        }
        folder.write("settings.json", "coins doubled");
        EXPECT_EQ(folder.read("settings.json"), "coins doubled");
        EXPECT_EQ(folder.read("levelData.json"), "stars");
        EXPECT_TRUE(folder.exists("levelData.json"));
        if (mode == SaveMode::OnFlush) {
            EXPECT_FALSE(std::filesystem::exists(saves.temp.path() / "levelData.json"));
        }

        folder.flush();
        EXPECT_EQ(saves.onDisk("settings.json"), "coins doubled");
        EXPECT_EQ(saves.onDisk("levelData.json"), "stars");
        EXPECT_FALSE(std::filesystem::exists(saves.temp.path() / DataFolder::journalName));
        EXPECT_FALSE(saves.log.contains("could not be written"));
    });
}

TEST(SavesMadeLater, AreAllOnTheDiskWhenTheFolderCloses) {
    inEachLaterMode([](LaterSaves& saves, DataFolder& folder, SaveMode) {
        {
            DataFolder::Change change(folder);
            folder.write("levelData.json", "stars");
            folder.write("settings.json", "coins");
        }
        saves.folder.reset();
        EXPECT_EQ(saves.onDisk("levelData.json"), "stars");
        EXPECT_EQ(saves.onDisk("settings.json"), "coins");
    });
}

// A file the writer cannot replace: a folder stands where it should be.
TEST(SavesMadeLater, AFailureIsLoggedOnceReportedAndReadsGoBackToTheDisk) {
    inEachLaterMode([](LaterSaves& saves, DataFolder& folder, SaveMode) {
        std::filesystem::create_directory(saves.temp.path() / "settings.json");
        EXPECT_TRUE(folder.write("settings.json", "coins"));  // taken; it fails later
        folder.flush();
        EXPECT_EQ(saves.log.count("a save could not be written: settings.json"), 1u);
        EXPECT_TRUE(folder.lastWriteFailed("settings.json"));
        EXPECT_EQ(folder.read("settings.json"), std::nullopt);  // the folder, not a file

        std::filesystem::remove(saves.temp.path() / "settings.json");
        folder.write("settings.json", "coins again");
        folder.flush();
        EXPECT_FALSE(folder.lastWriteFailed("settings.json"));
        EXPECT_EQ(saves.onDisk("settings.json"), "coins again");
    });
}

// A purchase must know whether it was stored: its commit waits for its save, and for the
// saves made before it, whatever the mode.
TEST(SavesMadeLater, ACommitWaitsForItsSaveAndTellsWhetherItLanded) {
    inEachLaterMode([](LaterSaves& saves, DataFolder& folder, SaveMode) {
        folder.write("levelData.json", "stars of the finish");
        {
            DataFolder::Change purchase(folder);
            folder.write("savedSkins.txt", "0\n1");
            folder.write("settings.json", "coins less the price");
            EXPECT_TRUE(purchase.commit());
        }
        EXPECT_EQ(saves.onDisk("levelData.json"), "stars of the finish");
        EXPECT_EQ(saves.onDisk("savedSkins.txt"), "0\n1");

        std::filesystem::remove(saves.temp.path() / "settings.json");
        std::filesystem::create_directory(saves.temp.path() / "settings.json");
        DataFolder::Change purchase(folder);
        folder.write("savedSkins.txt", "0\n1\n2");
        folder.write("settings.json", "coins less another price");
        EXPECT_FALSE(purchase.commit());
        EXPECT_TRUE(
            saves.log.contains("a save could not be written: savedSkins.txt, settings.json"));
        EXPECT_EQ(folder.read("settings.json"), std::nullopt);  // nothing of it is read back
    });
}

}  // namespace
