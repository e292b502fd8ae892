// The skins and settings screens in the real game scene: buying and equipping, the owned-skins
// file, the sound switch, the links and deleting the progress.
#include <gtest/gtest.h>

#include <sys/stat.h>  // Required for: mkfifo

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameScene.hpp"
#include "board/dictionary/wordCheck.hpp"
#include "commands/GUI_Btns.hpp"
#include "commands/TutorialManagerScript.hpp"
#include "platform/TempFolder.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GccWarnings.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/MeshRenderer.hpp"
#include "platform/world/RenderSettings.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/skins/SkinManagerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "screens/BackButtonManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/side/ScreenBackdrop.hpp"
#include "screens/side/SkinPurchaseBurst.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;
using testing_support::TempFolder;

// The game opened on the menu in a data folder that outlives it, so that a second Game is a
// restart.
struct Game {
    platform::Harness harness;

    // The folder is handed to the harness as its data folder, so whatever one Game saves there is
    // found by the next. Only a single frame runs after loading; tests that need fades or delays
    // to pass advance the time themselves.
    explicit Game(const std::filesystem::path& folder) : harness(3, folder) {
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 0);
        harness.engine().scenes().loadNow("gameScene1");
        harness.frames(1);
    }
    PlayerScript& player() { return *PlayerScript::instance; }
    SkinManagerScript& skins() { return *SkinManagerScript::instance; }
    platform::Settings& settings() { return harness.engine().settings(); }
    // The wait lets the screen finish opening, so that a test can tap its buttons straight away.
    void openSkins() {
        harness.tap("SkinsButton");
        harness.seconds(0.6);
    }
    void openSettings() {
        harness.tap("SettingsButton");
        harness.seconds(0.6);
    }
    // The label is found by position, as the buy button's second child, so reordering the button's
    // children breaks every check on BUY, EQUIP and EQUIPPED.
    std::string buyLabel() { return skins().buyButton->child(1).get<platform::Text>()->text; }
    bool buyTakesPresses() { return skins().buyButton->get<platform::Button>()->interactable; }
    // Turning the page also moves selectedSkin on by one, once the half second has passed; the buy
    // button then speaks for that skin.
    void nextPage() {
        harness.tap("NextSkinButton");
        harness.seconds(0.5);
    }
    // Returns the material's address, so tests compare identity with a skin's birdSkin, not
    // likeness of colour.
    const platform::Material* birdWears() {
        return player().playerCube->get<platform::MeshRenderer>()->material;
    }
};

// Binary mode keeps "\r\n" as it is on disk, which the line-end cases below depend on. A file that
// cannot be opened reads as an empty string.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Skins, ExactlyThePriceBuysTheNextSkinWhichTheBirdStillWearsAfterARestart) {
    TempFolder folder;
    int price = 0;
    const platform::Material* bought = nullptr;
    {
        // The inner block ends this Game before the second one is built on the same folder, so
        // only what was saved there can carry over.
        Game game(folder.path());
        game.openSkins();
        EXPECT_EQ(game.player().selectedSkin, 0);
        EXPECT_EQ(game.buyLabel(), "EQUIPPED");
        EXPECT_EQ(read(folder.path() / "savedSkins.txt"), "0");  // the template, first run

        game.nextPage();
        EXPECT_EQ(game.player().selectedSkin, 1);
        EXPECT_EQ(game.buyLabel(), "BUY");
        EXPECT_FALSE(game.buyTakesPresses());  // no coins yet
        // The price is taken from the table, not written here, so the test holds when prices
        // change.
        price = game.player().allSkins[1].coinsToUnlock;
        EXPECT_GT(price, 0);
        // updateCoins adds to the balance, so starting from 0 the player now holds exactly the
        // price. Selecting skin 1 again afterwards makes the button judge the new balance.
        game.player().updateCoins(price);
        game.player().updateCurrentSkin(1);
        EXPECT_TRUE(game.buyTakesPresses());
        game.harness.tap("BuyButton");

        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(game.settings().getInt("Coins", -1), 0);
        EXPECT_EQ(game.harness.object("SkinsCoinCount").get<platform::Text>()->text, "0");
        // The new index goes on its own line after the template's 0, with no line end after it.
        EXPECT_EQ(read(folder.path() / "savedSkins.txt"), "0\n1");
        EXPECT_EQ(game.buyLabel(), "EQUIPPED");
        EXPECT_EQ(game.settings().getInt("Skin", -1), 1);
        bought = game.player().allSkins[1].birdSkin;
        EXPECT_EQ(game.birdWears(), bought);

        // The first page now offers to equip the free skin again.
        game.harness.tap("PrevSkinButton");
        game.harness.seconds(0.5);
        EXPECT_EQ(game.buyLabel(), "EQUIP");
    }
    Game restarted(folder.path());
    EXPECT_EQ(restarted.player().equippedSkin, 1);
    EXPECT_EQ(restarted.player().selectedSkin, 1);  // the page on show is the equipped skin's
    EXPECT_EQ(restarted.birdWears(), restarted.player().allSkins[1].birdSkin);
    restarted.openSkins();
    EXPECT_EQ(restarted.harness.object("SkinPages").get<platform::PageView>()->page(), 1);
    EXPECT_EQ(restarted.buyLabel(), "EQUIPPED");
}

TEST(Skins, OwnedSkinsFilesWithDamagedLinesLoseNoSkinTheyList) {
    struct Case {
        const char* text;
        // In the order of the file, since the vectors are compared element by element. Skin 0
        // comes last when the file does not list it: "5\r\n1" gives 5, 1, 0. Lines such as "x" or
        // "42" add nothing.
        std::vector<int> owned;
        // A purchase appends and leaves the old text alone, damaged lines included. The separator
        // follows the file's own line ends, so "0\r\n1" gains "\r\n2", and a file that already
        // ends in a line end gets no second one: "0\n1\n" becomes "0\n1\n2".
        const char* afterBuyingTwo;
    };
    const Case cases[] = {
        {"0\n1\n", {0, 1}, "0\n1\n2"},
        {"0\r\n1", {0, 1}, "0\r\n1\r\n2"},     // Windows line ends are line ends
        {"5\r\n1", {5, 1, 0}, "5\r\n1\r\n2"},  // the template's skin 0 is always owned
        {"x", {0}, "x\n2"},
        {"0\n42\n3", {0, 3}, "0\n42\n3\n2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempFolder folder;
        testing_support::writeBytes(folder.path() / "savedSkins.txt", c.text);
        Game game(folder.path());
        EXPECT_EQ(game.skins().obtainedSkins, c.owned);
        EXPECT_EQ(read(folder.path() / "savedSkins.txt"), c.text);  // reading writes nothing
        // Exactly the price of skin 2, so the final balance of 0 shows that the purchase went
        // through and was charged once.
        game.player().updateCoins(game.player().allSkins[2].coinsToUnlock);
        // buySkin takes no argument and buys the selected skin, so skin 2 has to be selected
        // first. No screen needs to be open for it.
        game.player().updateCurrentSkin(2);
        game.skins().buySkin();
        EXPECT_EQ(read(folder.path() / "savedSkins.txt"), c.afterBuyingTwo);
        EXPECT_EQ(game.settings().getInt("Coins", -1), 0);
    }
}

// Log lines quoting the owned-skins file, and the longest line of the log.
std::pair<std::size_t, std::size_t> skinsReports(platform::Harness& harness) {
    // The count covers only lines that begin with the skins file's prefix, but the longest is
    // taken over the whole log, so a flood of text under another prefix would show as well.
    std::size_t lines = 0, longest = 0;
    for (const std::string& line : harness.engine().log().lines()) {
        lines += line.starts_with("the owned-skins file") ? 1 : 0;
        longest = std::max(longest, line.size());
    }
    return {lines, longest};
}

TEST(Skins, AnOwnedSkinsFileThatIsNotARegularFileIsSetAsideNeverFollowed) {
    struct Case {
        const char* kind;
        // Puts the obstacle where the owned-skins file belongs, before the game starts. The second
        // path matters only to the link, which points at it.
        std::function<void(const std::filesystem::path& file, const std::filesystem::path& outside)>
            make;
    };
    const Case cases[] = {
        {"a link", [](const auto& file,
                      const auto& outside) { std::filesystem::create_symlink(outside, file); }},
        {"a folder",
         [](const auto& file, const auto&) { std::filesystem::create_directory(file); }},
        {"a fifo",
         [](const auto& file, const auto&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"too large", [](const auto& file, const auto&) {
             // Two mebibytes of the digit 1 on a single line, refused for its size.
             testing_support::writeBytes(file, std::string(2 * 1024 * 1024, '1'));
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder folder;
        const auto outside = folder.path() / "passwd";
        // The last line is a valid skin index on purpose: if the link were followed, skin 3 would
        // appear among the owned skins and the check for skin 0 alone would fail.
        testing_support::writeBytes(outside, "root:x:0:0:root:/root:/bin/bash\n3");
        // The game gets a subfolder, so the file the link points at lies outside its data.
        const auto data = folder.path() / "data";
        std::filesystem::create_directories(data);
        c.make(data / "savedSkins.txt", outside);
        Game game(data);
        EXPECT_EQ(game.skins().obtainedSkins, std::vector<int>{0});
        // symlink_status looks at the entry itself. For the link case this proves that the link
        // was renamed, whatever it points at.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(data / "savedSkins.txt.damaged")));
        // One report for each obstacle, and a short one, even where the file holds two mebibytes.
        EXPECT_EQ(skinsReports(game.harness).first, 1u);
        EXPECT_LT(skinsReports(game.harness).second, 200u);
        game.player().updateCoins(game.player().allSkins[1].coinsToUnlock);
        game.player().updateCurrentSkin(1);
        game.skins().buySkin();
        // With the obstacle moved away, the purchase starts from a fresh list holding skin 0 and
        // adds skin 1 to it.
        EXPECT_EQ(read(data / "savedSkins.txt"), "0\n1");
        EXPECT_FALSE(std::filesystem::is_symlink(data / "savedSkins.txt"));
        // Unchanged text shows that the purchase was not written through the link either.
        EXPECT_EQ(read(outside), "root:x:0:0:root:/root:/bin/bash\n3");
    }
}

PLUMTREL_STRING_JOIN_WARNINGS_OFF  // a literal + a temporary string, see GccWarnings.hpp
TEST(Skins, HostileOwnedSkinsLinesAreSummedUpInAFewShortLogLines) {
    struct Case {
        std::string text;
        // The report expected for the damage: a summary when there are many bad lines, or a
        // shortened quotation when one line is huge.
        std::string lastReport;
    };
    std::string manyLines;
    for (int i = 0; i < 200000; ++i)
        manyLines += "x\n";
    // A valid index after 200000 bad lines. Five bad lines are reported one by one and the
    // remaining 199995 in one summary, which makes six reports, the limit checked below.
    manyLines += "1";
    const Case cases[] = {
        {manyLines, "the owned-skins file savedSkins.txt: ... and 199995 more lines skipped"},
        {"0\n" + std::string(500000, '7'), "the owned-skins file savedSkins.txt: line 2 \"" +
                                               std::string(80, '7') +
                                               "... (500000 bytes)\" is not a skin index"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        testing_support::writeBytes(folder.path() / "savedSkins.txt", c.text);
        Game game(folder.path());
        // The 500000-digit line is quoted by its first 80 characters and its length, which keeps
        // that report under 200 characters too.
        EXPECT_LE(skinsReports(game.harness).first, 6u);
        EXPECT_LT(skinsReports(game.harness).second, 200u);
        EXPECT_TRUE(game.harness.logged(c.lastReport));
        EXPECT_EQ(read(folder.path() / "savedSkins.txt"), c.text);  // read, and kept
    }
}
PLUMTREL_STRING_JOIN_WARNINGS_ON

TEST(Skins, APurchaseWhoseFileCannotBeWrittenCostsNothing) {
    TempFolder folder;
    Game game(folder.path());
    // More than skin 1 costs, as the price test caps even the dearest skin at 300, so the purchase
    // can fail only because of the file.
    game.player().updateCoins(1000);
    // The data folder becomes a plain file: no write can land in it, not even as root.
    std::filesystem::remove_all(folder.path());
    // The same path now names a file, so savedSkins.txt cannot be created beneath it.
    testing_support::writeBytes(folder.path(), "not a folder");
    game.player().updateCurrentSkin(1);
    game.skins().buySkin();
    // Coins, equipped skin and label must all stay as they were: a failed write may not leave the
    // purchase half done.
    EXPECT_EQ(game.player().totalCoins, 1000);
    EXPECT_EQ(game.player().equippedSkin, 0);
    EXPECT_EQ(game.buyLabel(), "BUY");
    // A folder stands at the path again before the game, and after it the TempFolder, are
    // destroyed.
    std::filesystem::remove(folder.path());
    std::filesystem::create_directory(folder.path());
}

TEST(Skins, BuyLooksGreyAndIgnoresPressesUntilTheSkinCanBeAfforded) {
    TempFolder folder;
    Game game(folder.path());
    game.openSkins();
    const auto plate = [&game] { return game.skins().buyButton->get<platform::Image>()->color; };
    // Alpha is set to 1 on both sides, so these comparisons look at the colour alone; alpha has
    // its own check in the loop.
    const auto opaque = [](platform::Color c) { return c.withAlpha(1.0f); };
    EXPECT_EQ(opaque(plate()), opaque(game.skins().pressableColor));  // EQUIPPED
    game.nextPage();
    const int price = game.player().allSkins[1].coinsToUnlock;
    struct Case {
        int coins;
        bool affordable;
    };
    // The middle row is one coin short and the last has exactly the price, so a mistake between
    // "more than" and "at least" shows up.
    for (Case c : {Case{0, false}, Case{price - 1, false}, Case{price, true}}) {
        SCOPED_TRACE(c.coins);
        // updateCoins takes a change and not a total, hence the difference. The three rows add 0,
        // then price - 1, then 1.
        game.player().updateCoins(c.coins - game.player().totalCoins);
        game.player().updateCurrentSkin(1);
        EXPECT_EQ(game.buyLabel(), "BUY");
        EXPECT_EQ(game.buyTakesPresses(), c.affordable);
        EXPECT_EQ(opaque(plate()), opaque(c.affordable ? game.skins().pressableColor
                                                       : game.skins().unaffordableColor));
        EXPECT_EQ(plate().a, 1.0f);  // greyed, not faded: the screen's fade keeps its alpha
    }
    // The grey button takes the press and does nothing with it.
    game.player().updateCoins(-1);
    // The balance has just dropped from the price to one coin less; selecting the skin again turns
    // the button grey before the tap.
    game.player().updateCurrentSkin(1);
    game.harness.tap("BuyButton");
    EXPECT_EQ(game.player().totalCoins, price - 1);
    EXPECT_EQ(game.buyLabel(), "BUY");
}

TEST(Skins, APurchaseIsCelebratedWithABurstAPunchAndTheJingleAndEquippingIsNot) {
    TempFolder folder;
    Game game(folder.path());
    game.openSkins();
    game.nextPage();
    game.player().updateCoins(game.player().allSkins[1].coinsToUnlock);
    game.player().updateCurrentSkin(1);
    // A title with no entry in the table of plays counts as 0, so this works before the jingle has
    // ever sounded.
    const auto wins = [&game] {
        const auto& plays = game.harness.engine().audio().plays();
        auto found = plays.find("win");
        return found != plays.end() ? found->second : 0;
    };
    auto& burst = *game.harness.object("SkinBurst").get<SkinPurchaseBurst>();
    platform::Object& coin = game.harness.object("SkinBurstCoin0");
    platform::Object& turntable = *burst.turntable;
    // Only the increase is checked, so a jingle played earlier would not upset the test.
    const int winsBefore = wins();
    game.harness.tap("BuyButton");
    // The burst and the jingle are checked with no time passed in between: both start with the
    // tap, while the movement needs the 0.2 s that follow.
    EXPECT_EQ(burst.bursts(), 1);
    EXPECT_EQ(wins(), winsBefore + 1);
    game.harness.seconds(0.2);
    EXPECT_GT(coin.get<platform::Image>()->color.a, 0.0f);  // the coins fly out...
    EXPECT_GT(coin.anchoredPosition().x, 50.0f);
    EXPECT_GT(turntable.transform.localScale.x, 1.0f);  // ... and the bird punches up
    // 1.2 s after the tap in all. The scale must be back at exactly one, so the punch may leave no
    // remainder on the turntable.
    game.harness.seconds(1.0);
    EXPECT_EQ(coin.get<platform::Image>()->color.a, 0.0f);  // then all is as it was
    EXPECT_EQ(turntable.transform.localScale, platform::Vec3::one());

    // Equipping what is owned is no purchase.
    game.harness.tap("PrevSkinButton");
    // The previous page shows skin 0, owned from the start, so the same button now equips instead
    // of buying.
    game.harness.seconds(0.5);
    game.harness.tap("BuyButton");
    EXPECT_EQ(game.buyLabel(), "EQUIPPED");
    EXPECT_EQ(burst.bursts(), 1);
    EXPECT_EQ(wins(), winsBefore + 1);
}

TEST(Skins, PricesTakeAFewLevelsCoinsAndRiseFromSkinToSkin) {
    TempFolder folder;
    Game game(folder.path());
    const auto& skins = game.player().allSkins;
    // Stops the test here if the table is too short, since the lines below read its second entry.
    ASSERT_GE(skins.size(), 2u);
    EXPECT_EQ(skins[0].coinsToUnlock, 0);
    // A level pays about 15 coins (a coin tile or two): the cheapest skin a couple of levels,
    // the dearest no more than a world's worth of levels.
    constexpr int kCoinsOfALevel = 15;
    // At 15 coins a level, the bounds are 30 coins for the cheapest skin that costs anything and
    // 300 for the dearest.
    EXPECT_GE(skins[1].coinsToUnlock, 2 * kCoinsOfALevel);
    EXPECT_LE(skins.back().coinsToUnlock, 10 * 2 * kCoinsOfALevel);
}

TEST(Skins, AStoredSkinOutsideTheTableFallsBackToTheFirst) {
    // One value below the table and two beyond its end. If the table grows to hold an index 10,
    // that row becomes a valid skin and has to move up.
    for (int stored : {-1, 10, 4000}) {
        SCOPED_TRACE(stored);
        TempFolder folder;
        {
            // This Game only plants the bad value; the stored skin is judged when the next one
            // starts.
            Game game(folder.path());
            game.settings().setInt("Skin", stored);
        }
        Game game(folder.path());
        EXPECT_EQ(game.player().equippedSkin, 0);
        EXPECT_EQ(game.birdWears(), game.player().allSkins[0].birdSkin);
        EXPECT_TRUE(game.harness.logged("the stored skin " + std::to_string(stored) +
                                        " is not a skin of the game; skin 0 is worn"));
    }
}

TEST(Skins, EverySkinLooksDifferent) {
    TempFolder folder;
    Game game(folder.path());
    const auto& skins = game.player().allSkins;
    ASSERT_GE(skins.size(), 8u);
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a skin with itself. A new skin
        // therefore needs both a mesh and a colour that no other skin has.
        for (std::size_t j = i + 1; j < skins.size(); ++j) {
            EXPECT_NE(skins[i].birdMesh, skins[j].birdMesh);
            EXPECT_NE(skins[i].birdSkin->color, skins[j].birdSkin->color);
        }
        if (i > 0) {
            // Strictly dearer than the skin before it, so two skins may not share a price. The
            // first has none before it and is left out.
            EXPECT_GT(skins[i].coinsToUnlock, skins[i - 1].coinsToUnlock);
        }
    }
}

TEST(SettingsScreen, TheSelectedWorldsPictureFadesInBehindItAndOutWithIt) {
    TempFolder folder;
    {
        // The stream is a temporary, closed at the end of the statement, so the saved progress is
        // complete on disk before the game below starts.
        std::ofstream(folder.path() / "levelData.json")
            << R"({ "Items": [{"levelID":20,"numberOfStars":3}] })";
    }
    Game game(folder.path());
    game.harness.seconds(1.0);
    const auto& worlds = LevelManagerScript::instance->allWorlds;
    struct Case {
        int level;
        // An index into allWorlds, counted from 0: level 21 belongs to the third world and level 5
        // to the first.
        std::size_t world;
    };
    for (Case c : {Case{21, 2}, Case{5, 0}}) {
        SCOPED_TRACE(c.level);
        // Both rows run in the same Game, so the second shows that the picture is changed for
        // another world and not kept from the first opening.
        game.player().selectedLevel = c.level;
        game.harness.seconds(1.5);
        game.openSettings();
        auto& picture = *game.harness.object("SettingsBackdrop").get<ScreenBackdrop>();
        // An assertion that ends the test, because front() on an empty list would be undefined;
        // likewise the optional colour below is checked before it is read.
        ASSERT_GT(picture.drawn().size(), 5u);
        // The sky is the first image drawn, behind the others, and its top colour tells which
        // world the picture shows.
        const platform::Image& sky = *picture.drawn().front();
        ASSERT_TRUE(sky.topColor.has_value());
        EXPECT_EQ(*sky.topColor, worlds[c.world].sky);
        for (const platform::Image* image : picture.drawn())
            EXPECT_EQ(image->color.a, 1.0f);
        game.harness.tap("SettingsBackButton");
        game.harness.seconds(0.6);
        // The images are still listed after the screen has closed; they are faded to nothing, not
        // removed.
        for (const platform::Image* image : picture.drawn())
            EXPECT_EQ(image->color.a, 0.0f);
    }
}

TEST(Skins, TheSkinStandsBeforeTheWorldsSkyAndItsCloudsNotTheZoomedCourse) {
    TempFolder folder;
    Game game(folder.path());
    game.openSkins();
    // The reference is used again after the screen closes, so the card must be switched off then
    // and not destroyed.
    platform::Object& card = game.harness.object("skinSky");
    EXPECT_TRUE(card.activeInHierarchy());
    const auto* sky = card.get<platform::MeshRenderer>();
    EXPECT_EQ(sky->mesh, "skyCard");
    // The card's colour is compared with the tint of the skybox in use, so the two have to change
    // together.
    EXPECT_EQ(sky->material->color,
              game.harness.engine().renderSettings().skybox->colorProperty("_SkyTint"));
    game.harness.tap("SkinsBackButton");
    game.harness.seconds(0.6);
    EXPECT_FALSE(card.activeInHierarchy());
}

TEST(SettingsScreen, MuteSurvivesARestartAndUnmuteBringsTheMusicBack) {
    TempFolder folder;
    {
        Game game(folder.path());
        game.openSettings();
        game.harness.tap("MuteButton");
        EXPECT_TRUE(AudioManagerScript::instance->muted);
        // The muted flag changes with the tap itself, but the button's text is read only after a
        // frame has run.
        game.harness.frames(1);
        EXPECT_EQ(game.harness.object("MuteButtonText").get<platform::Text>()->text, "SOUND OFF");
    }
    Game game(folder.path());
    EXPECT_TRUE(AudioManagerScript::instance->muted);
    game.openSettings();
    game.harness.tap("MuteButton");
    EXPECT_FALSE(AudioManagerScript::instance->muted);
    for (const auto& sound : AudioManagerScript::instance->allSounds) {
        if (sound.soundTitle == "song") {
            // Playing is what counts here, not volume: on the menu this track is held at volume 0
            // until a level starts.
            EXPECT_TRUE(sound.soundSource->isPlaying());
        }
    }
}

// A hidden word that the lists hold too, so that only the setting decides whether it is a word.
std::string aHiddenWordOfTheLists() {
    // The list is filled only when the dictionary has been read, so callers run a frame first.
    // Without words the result is an empty string, which the first caller rules out.
    const auto held = wordCheck::hiddenListed.words();
    // Copied into a string of its own, so the word stays valid after the local list is gone.
    return held.empty() ? std::string{} : std::string(held.front());
}

TEST(SettingsScreen, SafeDictionaryIsOnAtFirstAndItsSwitchSurvivesARestart) {
    TempFolder folder;
    {
        Game game(folder.path());
        game.harness.frames(1);  // the dictionary is read at the frame after the first
        const std::string hidden = aHiddenWordOfTheLists();
        ASSERT_FALSE(hidden.empty());
        // With nothing stored yet, the word is refused even though the lists hold it.
        EXPECT_FALSE(wordCheck::isWord(hidden));
        game.openSettings();
        EXPECT_EQ(game.harness.object("DictionaryButtonText").get<platform::Text>()->text,
                  "SAFE DICTIONARY ON");
        game.harness.tap("DictionaryButton");
        game.harness.frames(1);
        EXPECT_EQ(game.harness.object("DictionaryButtonText").get<platform::Text>()->text,
                  "SAFE DICTIONARY OFF");
        EXPECT_TRUE(wordCheck::isWord(hidden));
        EXPECT_TRUE(game.harness.logged("Safe Dictionary off"));
    }
    // hideWords is a global that outlives the first Game, which left it false. Set back to true,
    // it can turn false again only if the second Game reads the stored setting.
    wordCheck::hideWords = true;  // as a new process starts
    Game game(folder.path());
    game.harness.frames(1);
    EXPECT_TRUE(wordCheck::isWord(aHiddenWordOfTheLists()));
    game.openSettings();
    EXPECT_EQ(game.harness.object("DictionaryButtonText").get<platform::Text>()->text,
              "SAFE DICTIONARY OFF");
    game.harness.tap("DictionaryButton");
    // The switch acts on lookups at once; unlike the button's text above, it is checked without
    // waiting for a frame.
    EXPECT_FALSE(wordCheck::isWord(aHiddenWordOfTheLists()));
    // Stored as 1 for on; the default of -1 would reveal a key that was never written.
    EXPECT_EQ(game.settings().getInt("SafeDictionary", -1), 1);
}

TEST(SettingsScreen, TheLinksOpenOnlyHttpsAddresses) {
    TempFolder folder;
    {
        Game game(folder.path());
        game.openSettings();
        game.harness.tap("TwitterButton");
        game.harness.tap("DiscordButton");
        // In the harness a link is logged instead of opened, so the log shows what a tap would
        // have done.
        EXPECT_TRUE(game.harness.logged("would open https://twitter.com/plumtrel"));
        EXPECT_TRUE(game.harness.logged("would open https://discord.gg/plumtrel"));
        // Planted in the settings of this Game, the address is met by the next one as it starts.
        game.settings().setString("StudioLink", "http://example.com/; rm -rf ~");
    }
    Game game(folder.path());
    game.openSettings();
    game.harness.tap("TwitterButton");
    // The tap must not open the planted address, and the log must also say that it was refused.
    EXPECT_FALSE(game.harness.logged("would open http://example.com/; rm -rf ~"));
    EXPECT_TRUE(
        game.harness.logged("refused to configure a link that is not an https:// address: "
                            "http://example.com/; rm -rf ~"));
}

TEST(SettingsScreen, DeletingTheProgressEmptiesItKeepsTheSkinsAndStartsAgainWithTheTutorial) {
    TempFolder folder;
    {
        Game game(folder.path());
        for (int level = 1; level <= 5; ++level)
            game.player().levelComplete(level, 3);
        game.player().updateCoins(300);
        // Adds skin 3 to the owned list directly, with no purchase, so that there is something to
        // keep when the progress goes.
        game.skins().saveSkins(3);
        game.settings().setInt("BestScore", 90);
    }
    Game game(folder.path());
    EXPECT_EQ(game.player().highestLevel, 5);
    game.openSettings();
    // Muted before deleting, so that the reset of the sound can be seen afterwards.
    game.harness.tap("MuteButton");
    EXPECT_TRUE(AudioManagerScript::instance->muted);
    // The confirmation's YES takes no press while it is hidden.
    game.harness.tap("DeleteYesButton");
    EXPECT_EQ(game.settings().getInt("BestScore", 0), 90);

    game.harness.tap("DeleteButton");
    // Gives the confirmation time to appear; the same tap on YES that did nothing before now
    // counts.
    game.harness.seconds(0.8);
    game.harness.tap("DeleteYesButton");
    // The keys must be gone altogether, not set to 0, so that every reader falls back to its
    // default.
    for (const char* key : {"Coins", "Skin", "Mute", "BestScore"})
        EXPECT_FALSE(game.settings().has(key)) << key;
    // The level file stays in place as valid JSON with an empty list.
    EXPECT_EQ(read(folder.path() / "levelData.json"), "{ \"Items\": [] }");
    // Owned skins survive, but the stored choice of skin does not, as "Skin" is among the keys
    // removed above.
    EXPECT_EQ(read(folder.path() / "savedSkins.txt"), "0\n3");
    EXPECT_FALSE(AudioManagerScript::instance->muted);  // the sound outlives the scene

    // A second later the tutorial scene takes over, and its hand-over builds the game scene
    // again from the emptied progress.
    game.harness.seconds(1.2);
    EXPECT_EQ(game.harness.engine().scenes().active()->name(), "tutorialScene");
    EXPECT_FALSE(AudioManagerScript::instance->muted);
    // Called directly, this stands in for playing the tutorial through: it starts the hand-over,
    // which is finished within the 2.5 s that follow.
    plumtrel::TutorialManagerScript::instance->zoom();
    game.harness.seconds(2.5);
    EXPECT_EQ(game.harness.engine().scenes().active()->name(), "gameScene1");
    // Read through the instance pointers, which by now belong to the scripts of the rebuilt scene.
    // The zeros and the owned skins show what that scene loaded from the folder.
    EXPECT_EQ(PlayerScript::instance->highestLevel, 0);
    EXPECT_EQ(PlayerScript::instance->totalCoins, 0);
    EXPECT_EQ(SkinManagerScript::instance->obtainedSkins, (std::vector<int>{0, 3}));
    EXPECT_FALSE(AudioManagerScript::instance->muted);

    // The tutorial hands over to level 1, which starts by itself with nothing over it: the
    // back key in this level leads to the menu, not to a settings screen left from before.
    EXPECT_FALSE(UIManagerScript::instance->settingsParent->activeInHierarchy());
    // No button is tapped here: the level has to start on its own while this time passes.
    game.harness.seconds(3.0);
    const BackButtonManagerScript& back = *BackButtonManagerScript::instance;
    EXPECT_EQ(LevelManagerScript::instance->levelID, 1);
    // These three flags record what the back key would act on. Settings were open when the
    // progress was deleted, so showingSettings is the one that could have been left set.
    EXPECT_TRUE(back.playingLevel);
    EXPECT_FALSE(back.showingSettings);
    EXPECT_FALSE(back.showingSkins);
}

}  // namespace
