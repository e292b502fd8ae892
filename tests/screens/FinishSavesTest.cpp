// A won level's saves made off the frame, in the real game scene: the records at the goal and
// the stars with the level's coins at the finish reach the disk by a flush, a dump, a quit or
// a pause; a failed one is reported; a purchase still hears whether it was stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/GameScene.hpp"
#include "app/ScriptRunner.hpp"
#include "board/Master.hpp"
#include "board/records/PlayerInfo.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/SaveMode.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/skins/SkinManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;
using platform::SaveMode;
using testing_support::readBytes;
using testing_support::TempFolder;

constexpr const char* kStarsOfLevelOne = "{ \"Items\": [{\"levelID\":1,\"numberOfStars\":3}] }";

// The game on `level` (0: the menu) in a data folder that outlives it, so that the files can
// be read after it has quit.
struct Game {
    std::unique_ptr<platform::Harness> harness;

    Game(const std::filesystem::path& folder, SaveMode saves, int level = 1)
        : harness(std::make_unique<platform::Harness>(3, folder, saves)) {
        addGameScenes(engine(), level);
        engine().scenes().loadNow("gameScene1");
        harness->frames(1);
    }
    platform::Engine& engine() { return harness->engine(); }
    template <class Condition>
    void until(Condition done) {
        for (int frame = 0; !done() && frame < 60 * 60; ++frame)
            harness->frames(1);
        ASSERT_TRUE(done());
    }
    // Past the goal with a new best score and the level's coins, up to the frame after the
    // finish stored the stars.
    void winWith(int coins) {
        until([] { return !Master::master->lettersInHand.empty(); });
        Master::master->currentCoins = coins;
        PlayerInfo::bestScore = 120;
        Master::master->worldCam->transform.localPosition.z =
            LevelManagerScript::instance->goalDistance + 1.0f;
        until([] { return EndcardScript::instance->levelEnded; });
        until([] { return PlayerScript::instance->highestLevel == 1; });
        harness->frames(1);
    }
};

// What the finish leaves in the folder: the stars, the coins and the record.
void expectTheFinishOnTheDisk(const std::filesystem::path& folder) {
    EXPECT_EQ(readBytes(folder / "levelData.json"), kStarsOfLevelOne);
    const std::string settings = readBytes(folder / "settings.json");
    EXPECT_NE(settings.find("\"Coins\": 20"), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"BestScore\": 120"), std::string::npos) << settings;
    EXPECT_FALSE(std::filesystem::exists(folder / platform::DataFolder::journalName));
}

TEST(FinishSaves, WaitOffTheFrameAreReadBackMeanwhileAndLandWithAFlushOrADump) {
    for (bool byDump : {false, true}) {
        SCOPED_TRACE(byDump ? "a dump" : "a flush");
        TempFolder folder;
        Game game(folder.path(), SaveMode::OnFlush);
        game.winWith(20);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "levelData.json"));
        EXPECT_EQ(game.engine().data().read("levelData.json"), kStarsOfLevelOne);
        if (byDump) {
            std::ostringstream out;
            ScriptRunner runner(game.engine(), {"dump"}, out);
            while (runner.beforeFrame()) {
            }
        } else {
            game.engine().data().flush();
        }
        expectTheFinishOnTheDisk(folder.path());
    }
}

TEST(FinishSaves, AQuitOrAPauseRightAfterTheFinishLosesNothing) {
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "a quit" : "a pause");
        TempFolder folder;
        Game game(folder.path(), SaveMode::OnFlush);
        game.winWith(20);
        if (quit) {
            game.harness.reset();
        } else {
            game.engine().setApplicationPaused(true);
        }
        expectTheFinishOnTheDisk(folder.path());
    }
}

TEST(FinishSaves, InTheBackgroundAreOnTheDiskAfterAFlush) {
    TempFolder folder;
    Game game(folder.path(), SaveMode::InBackground);
    game.winWith(20);
    game.engine().data().flush();
    expectTheFinishOnTheDisk(folder.path());
}

// The settings file cannot be replaced once the game has started: a folder stands in its
// place, so the writer's thread fails where the frame goes on.
void blockTheSettingsFile(Game& game, const std::filesystem::path& folder) {
    game.engine().data().flush();
    std::filesystem::remove(folder / "settings.json");
    std::filesystem::create_directory(folder / "settings.json");
}

TEST(FinishSaves, AFinishThatCannotBeStoredIsReportedInTheLog) {
    TempFolder folder;
    Game game(folder.path(), SaveMode::InBackground);
    blockTheSettingsFile(game, folder.path());
    game.winWith(20);
    game.engine().data().flush();
    EXPECT_TRUE(game.harness->logged("a save could not be written: levelData.json, settings.json"));
}

TEST(FinishSaves, APurchaseThatCannotBeStoredInTheBackgroundCostsNothing) {
    TempFolder folder;
    Game game(folder.path(), SaveMode::InBackground, 0);
    PlayerScript& player = *PlayerScript::instance;
    player.updateCoins(1000);
    blockTheSettingsFile(game, folder.path());
    player.updateCoins(5);  // a save still on its way when the purchase is made
    player.updateCurrentSkin(1);
    SkinManagerScript::instance->buySkin();
    EXPECT_EQ(player.totalCoins, 1005);
    EXPECT_EQ(player.equippedSkin, 0);
    EXPECT_TRUE(game.harness->logged("a save could not be written: savedSkins.txt, settings.json"));
}

}  // namespace
