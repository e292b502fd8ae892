// The menu in the real game scene: the selection of a level and its world, START, the way into
// a level and back, and the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "app/ScriptRunner.hpp"
#include "board/Master.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/core/GccWarnings.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PageView.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/RenderSettings.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/levels/Example02ScrollView.hpp"
#include "progress/levels/Example02ScrollViewCell.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

PLUMTREL_STRING_JOIN_WARNINGS_OFF  // a literal + a temporary string, see GccWarnings.hpp
// The game opened on the menu, with the levels 1 to `completed` on record.
struct Menu {
    // A fixed seed, so each run of a test plays out the same way.
    platform::Harness harness{4};

    // The records and the coins must be in place before the scene is loaded, since the menu picks
    // its level and shows the purse from them. With nothing completed the file holds an empty
    // list.
    explicit Menu(int completed = 0, int coins = 0) {
        std::string items;
        for (int level = 1; level <= completed; ++level) {
            // Gives the levels differing star counts from 1 to 3: level 1 gets 2, level 2 gets 3,
            // level 3 gets 1.
            items += (level > 1 ? "," : "") + std::string("{\"levelID\":") + std::to_string(level) +
                     ",\"numberOfStars\":" + std::to_string(1 + level % 3) + "}";
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the scene can read the file.
        std::ofstream(harness.dataFolder() / "levelData.json")
            << "{ \"Items\": [" << items << "] }";
        if (coins > 0)
            harness.engine().settings().setInt("Coins", coins);
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 0);
        harness.engine().scenes().loadNow("gameScene1");
        harness.frames(1);
    }
    PlayerScript& player() { return *PlayerScript::instance; }
    UIManagerScript& screens() { return *UIManagerScript::instance; }
    LevelManagerScript& course() { return *LevelManagerScript::instance; }
    StatsManagerScript& stats() { return *StatsManagerScript::instance; }
    platform::Image& start() { return *player().startButton; }
    // START counts as shown only when it both takes presses and is fully opaque. Tests that check
    // raycastTarget alone ask just whether it can be pressed.
    bool startShown() { return start().raycastTarget && start().color.a == 1.0f; }
    bool onMenu() { return screens().menuUIParent->activeInHierarchy(); }
    // Reads levelStarted, which is a different field from the startedLevel that other checks use
    // for play having opened. Mixing them up changes what a test proves.
    bool playing() { return Master::master->levelStarted; }
    // Pages count from 0 while worlds count from 1: world 3 is on page 2.
    int page() { return player().rectParent->page(); }

    template <class Condition>
    void until(Condition done, double limitSeconds = 120.0) {
        // The limit is counted in frames, 60 to the second, so the default allows 7200. A
        // condition that already holds runs no frame at all.
        for (int frame = 0; !done() && frame < limitSeconds * 60; ++frame)
            harness.frames(1);
        ASSERT_TRUE(done());
    }
};
PLUMTREL_STRING_JOIN_WARNINGS_ON

TEST(Menu, AFreshPlayerGetsLevelOneAndTheLevelsOutOfReachCannotBeStarted) {
    Menu menu;
    menu.harness.seconds(1.0);
    EXPECT_TRUE(menu.onMenu());
    EXPECT_EQ(menu.player().selectedLevel, 1);
    EXPECT_EQ(menu.player().selectedWorld, 1);
    EXPECT_TRUE(menu.startShown());
    // Compares the colour without its alpha, which startShown has just checked.
    EXPECT_EQ(menu.start().color.withAlpha(1.0f), menu.player().active);
    EXPECT_FALSE(menu.harness.object("Level2").get<GUI_Btns>()->selected);

    menu.harness.tap("Level2");
    menu.harness.seconds(0.5);
    EXPECT_EQ(menu.player().selectedLevel, 2);
    EXPECT_EQ(menu.start().color, menu.player().inactive);
    EXPECT_FALSE(menu.start().raycastTarget);
    menu.harness.tap("StartButton");
    // Long enough for a start to have led into the level, had the tap been taken.
    menu.harness.seconds(3.0);
    EXPECT_TRUE(menu.onMenu());
    EXPECT_FALSE(GUI_Btns::gameStarted);
    EXPECT_FALSE(menu.playing());
}

TEST(Menu, DraggingTheListHidesStartUntilItHasRestedOnAPlayableLevel) {
    Menu menu(20);
    // With 20 levels completed the next one, 21, is selected. A world has ten levels, so 21 is the
    // first of world 3.
    menu.harness.seconds(0.3);
    EXPECT_EQ(menu.player().selectedLevel, 21);
    EXPECT_EQ(menu.player().selectedWorld, 3);
    menu.harness.seconds(1.0);
    EXPECT_EQ(menu.page(), 2);
    ASSERT_TRUE(menu.startShown());

    // One cell back, held still, to level 20.
    menu.harness.press("LevelList");
    platform::Vec2 from = menu.harness.engine().input().pointerPosition();
    // Ten small moves of 20, 200 to the right in all. Each point is measured from where the press
    // began, so the moves do not add up on top of each other.
    for (int step = 1; step <= 10; ++step)
        menu.harness.dragToPoint(from + platform::Vec2{20.0f * static_cast<float>(step), 0});
    menu.harness.frames(1);
    EXPECT_FALSE(menu.start().raycastTarget);
    menu.harness.seconds(1.0);  // held: the list waits under the finger
    EXPECT_FALSE(menu.start().raycastTarget);
    menu.harness.release();
    // The list may go on moving after the release, so the timing below starts from the end of the
    // drag and not from the moment the finger lifts.
    menu.until([&] { return !Example02ScrollView::isDragging; });
    EXPECT_EQ(menu.player().selectedLevel, 20);
    // START comes back between 0.3 and 0.4 s after the list has come to rest. The two short waits
    // bracket that delay.
    menu.harness.seconds(0.3);
    EXPECT_FALSE(menu.start().raycastTarget);
    menu.harness.seconds(0.1);
    EXPECT_TRUE(menu.start().raycastTarget);
    // Level 20 is the last of world 2, so going back a single cell also has to change the world.
    EXPECT_EQ(menu.player().selectedWorld, 2);
}

// Level 21 is used because its place differs in each count: world index 2, level index 0, level ID
// 21. A mistake between them gives the wrong clock, goal or sky.
TEST(Menu, StartPlaysTheSelectedLevelWithItsOwnWorldsClockGoalAndColours) {
    Menu menu(20);
    menu.harness.seconds(1.0);
    menu.harness.tap("StartButton");
    menu.harness.seconds(0.7);
    EXPECT_FALSE(menu.onMenu());
    const LevelManagerScript& course = menu.course();
    EXPECT_EQ(course.currentWorld, 2);
    EXPECT_EQ(course.currentLevel, 0);
    EXPECT_EQ(course.levelID, 21);
    EXPECT_FLOAT_EQ(course.goalDistance,
                    course.allWorlds[2].worldDistance + course.allWorlds[2].worldInterval);
    menu.harness.seconds(1.2);  // "GO!" starts the clock
    EXPECT_TRUE(menu.stats().timeStarted);
    // The first level of a world has the plain timeLevel, with no interval added.
    EXPECT_FLOAT_EQ(menu.stats().timerEnd, course.allWorlds[2].timeLevel);
    menu.harness.seconds(1.0);
    EXPECT_TRUE(Master::master->startedLevel);
    const platform::Material& sky = *menu.harness.engine().renderSettings().skybox;
    EXPECT_EQ(sky.colorProperty("_SkyTint"), course.allWorlds[2].sky);
    // The level's place holds after the level transition has ended.
    menu.harness.seconds(2.0);
    EXPECT_EQ(course.currentLevel, 0);
    EXPECT_EQ(course.currentWorld, 2);
}

TEST(Menu, PickingALevelOfTheNextWorldKeepsItWhileThePagesFollow) {
    Menu menu(20);
    menu.harness.seconds(1.0);
    menu.harness.tap("Level19");  // world 2, turned to in code
    menu.harness.seconds(1.5);
    EXPECT_EQ(menu.page(), 1);
    EXPECT_EQ(menu.player().selectedWorld, 2);
    // Turning to a page selects the first level of its world when the player does it. Here the
    // page turn follows from the pick, and if it were treated the same way the selection would end
    // up on 11 instead of 19.
    EXPECT_EQ(menu.player().selectedLevel, 19);

    // A page turned by the player selects its world's first level.
    menu.harness.drag("WorldPages", {-500, 0}, 0.1);
    menu.harness.seconds(1.5);
    EXPECT_EQ(menu.page(), 2);
    EXPECT_EQ(menu.player().selectedLevel, 21);
}

// The first level not yet completed is open and those after it are locked. With 20 completed, 21
// is open and 22 is locked; with 79, level 80 is open and there is no cell after it to lock.
TEST(Menu, PadlocksShowOnExactlyTheLevelsOutOfReach) {
    struct Case {
        int completed;
        std::vector<int> open, locked;  // cells in view around the selected level
    };
    for (const Case& c :
         {Case{0, {1}, {2, 3}}, Case{20, {19, 20, 21}, {22, 23}}, Case{79, {78, 79, 80}, {}}}) {
        Menu menu(c.completed);
        menu.harness.seconds(1.0);
        const auto padlockAlpha = [&menu](int level) {
            auto& cell = *menu.harness.object("Level" + std::to_string(level))
                              .get<Example02ScrollViewCell>();
            return cell.padlock->color.a;
        };
        for (int level : c.open)
            EXPECT_EQ(padlockAlpha(level), 0.0f) << c.completed << ": level " << level;
        for (int level : c.locked)
            EXPECT_EQ(padlockAlpha(level), 1.0f) << c.completed << ": level " << level;
    }
}

TEST(Menu, ThePurseShowsTheStoredCoinsAndFollowsThemAndThePagesNameTheirWorlds) {
    Menu menu(0, 135);
    menu.harness.seconds(1.0);
    const auto shown = [&menu](std::string_view name) {
        return menu.harness.object(name).get<platform::Text>();
    };
    EXPECT_EQ(shown("MenuCoinCount")->text, "135");
    EXPECT_EQ(shown("MenuCoinCount")->color.a, 1.0f);
    // The amount is added to the purse, so -35 takes 135 down to 100. No frame runs before the
    // check, so the text must follow within the call.
    menu.player().updateCoins(-35);
    EXPECT_EQ(shown("MenuCoinCount")->text, "100");

    // Each card names its world as the world table does, under "WORLD n".
    platform::Object& pages = *menu.player().worldParent;
    // Takes the world from 1 and turns it into a page index. The page's first child is the card,
    // whose child 1 is the number and child 2 the name.
    const auto cardText = [&pages](std::size_t world, std::size_t child) {
        return pages.child(world - 1).child(0).child(child).get<platform::Text>()->text;
    };
    EXPECT_EQ(cardText(1, 1), "WORLD 1");
    EXPECT_EQ(cardText(1, 2), "MEADOW");
    EXPECT_EQ(cardText(3, 1), "WORLD 3");
    EXPECT_EQ(cardText(3, 2), "PINE WOODS");
}

// The purse of 50 lies between the two prices, so one skin can be afforded and the next cannot.
// The button reads BUY for both, and only buyLooksPressable tells them apart.
TEST(Menu, TheDumpShowsThePurseThePadlocksAndWhetherBuyLooksPressable) {
    Menu menu(20, 50);
    menu.harness.seconds(1.0);
    std::ostringstream out;
    ScriptRunner runner(menu.harness.engine(),
                        {"dump", "open skins", "wait 1", "tap NextSkinButton", "wait 0.6", "dump",
                         "tap NextSkinButton", "wait 0.6", "dump"},
                        out);
    // beforeFrame returns false once the script is done. Frames have to run in between, or the
    // script's waits would not pass.
    while (runner.beforeFrame())
        menu.harness.frames(1);
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        dumps.push_back(nlohmann::json::parse(line));
    // Stops the test here if a dump is missing, as the checks below index all three.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["purse"], "50");
    // With 21 selected, the dump names the two locked cells in view and not every locked level.
    EXPECT_EQ(dumps[0]["padlocks"], (nlohmann::json{"Level22", "Level23"}));
    EXPECT_EQ(dumps[1]["buyButton"], "BUY");  // ROBIN, 40 coins
    EXPECT_EQ(dumps[1]["buyLooksPressable"], true);
    EXPECT_EQ(dumps[2]["buyButton"], "BUY");  // BLUE JAY, 60 coins
    EXPECT_EQ(dumps[2]["buyLooksPressable"], false);
}

TEST(Menu, TheSelectionAndTheWorldStayInsideTheLevelsAndTheWorldTable) {
    Menu menu(80);
    menu.harness.seconds(1.0);
    // Elsewhere the selection is one past the completed levels. With all 80 completed that would
    // be 81, so it stays at 80.
    EXPECT_EQ(menu.player().selectedLevel, 80);  // no cell after the last level
    EXPECT_EQ(menu.player().selectedWorld, 8);
    struct Case {
        int world, selected;
    };
    // World numbers are held between 1 and 8: 0 becomes 1 and 12 becomes 8, while 3 and 8 pass
    // unchanged.
    for (Case c : {Case{0, 1}, Case{3, 3}, Case{8, 8}, Case{12, 8}}) {
        menu.player().updateCurrentWorld(c.world);
        EXPECT_EQ(menu.player().selectedWorld, c.selected) << c.world;
    }
    // By ten levels to a world, level 95 would belong to world 10. The selected world must still
    // stop at 8.
    menu.player().VariableChangeHandler(95);
    EXPECT_EQ(menu.player().selectedWorld, 8);
}

TEST(Menu, TheBackKeyDuringTheCountdownReturnsToAMenuWhereNothingPlaysOn) {
    Menu menu(20);
    menu.harness.seconds(1.0);
    menu.harness.tap("StartButton");
    menu.harness.seconds(1.2);  // "READY"
    menu.harness.key(platform::Key::Escape);
    menu.harness.seconds(4.0);
    EXPECT_TRUE(menu.onMenu());
    // The clock's value is kept and compared after 30 idle seconds. If the countdown left behind
    // went on, it would start the clock and open play behind the menu, and could end in the video
    // offer.
    const float clock = menu.stats().timer;
    menu.harness.seconds(30.0);
    EXPECT_FALSE(menu.stats().timeStarted);
    EXPECT_FALSE(Master::master->startedLevel);
    EXPECT_FLOAT_EQ(menu.stats().timer, clock);
    EXPECT_FALSE(menu.stats().isShowingVideo);
    EXPECT_FALSE(menu.playing());
    EXPECT_EQ(menu.player().selectedLevel, 21);
    EXPECT_TRUE(menu.startShown());

    // While the way back runs, START and a second way back take no press.
    menu.harness.tap("StartButton");
    menu.harness.seconds(1.0);
    menu.harness.key(platform::Key::Escape);  // in a level: back to the menu
    menu.harness.seconds(0.5);
    // Calls the two handlers directly, because a tap could already be stopped by a button that is
    // hidden or covered. The refusal during the way back has to hold in the handlers themselves.
    menu.start().object().get<GUI_Btns>()->startSelected();
    Master::master->GUIstuff("menu");
    menu.harness.seconds(2.7);
    EXPECT_TRUE(menu.onMenu());
    // A start that was accepted late would show only after the menu is back, so the state is
    // checked once more after three further seconds.
    menu.harness.seconds(3.0);
    EXPECT_FALSE(menu.playing());
    EXPECT_TRUE(menu.onMenu());
}

TEST(Menu, FromTheEndCardTheMenuSelectsTheLevelJustPlayed) {
    Menu menu(20);
    menu.harness.seconds(1.0);
    menu.harness.tap("StartButton");
    menu.until([&] { return !Master::master->lettersInHand.empty(); });
    // One unit past the goal is enough to finish the level without flying the course.
    Master::master->worldCam->transform.localPosition.z = menu.course().goalDistance + 1.0f;
    menu.until([&] { return EndcardScript::instance->levelEnded; });
    EXPECT_EQ(menu.player().selectedLevel, 22);  // a completed level moves the selection on
    menu.harness.seconds(1.5);
    menu.harness.tap("MenuButton");
    menu.harness.seconds(0.5);
    // The menu button only opens the confirmation. The way back begins with this answer, after the
    // half second the confirmation is given to arrive.
    menu.harness.tap("MenuYesButton");
    menu.harness.seconds(4.0);
    EXPECT_TRUE(menu.onMenu());
    // The finish had already moved the selection on to 22. Going back to the menu returns it to
    // the level that was played, and START is ready for it.
    EXPECT_EQ(menu.player().selectedLevel, 21);
    EXPECT_EQ(menu.player().selectedWorld, 3);
    EXPECT_TRUE(menu.startShown());
}

// One key with two meanings. In a level it must not ask to quit, only lead to the menu; the same
// key on the menu then asks to quit.
TEST(Menu, TheBackKeyQuitsOnTheMenuAndLeavesALevelForTheMenu) {
    Menu menu;
    menu.harness.seconds(1.0);
    menu.harness.tap("StartButton");
    menu.harness.seconds(3.0);
    menu.harness.key(platform::Key::Escape);
    EXPECT_FALSE(menu.harness.engine().quitRequested());
    // The way back has to be over before the key is pressed again, since a back key during a
    // transition does nothing.
    menu.harness.seconds(4.0);
    EXPECT_TRUE(menu.onMenu());
    menu.harness.key(platform::Key::Escape);
    EXPECT_TRUE(menu.harness.engine().quitRequested());
}

}  // namespace
