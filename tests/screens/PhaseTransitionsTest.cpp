// Every way out of every phase of the screens, pressed at each moment of the phase: afterwards
// the game stands on one clean screen, only that screen's buttons take presses, no panel or
// star of another phase is on show, no clock runs on the menu and nothing is stored that was
// not won. The moments are swept in frames on the deterministic clock.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "board/Master.hpp"
#include "board/records/PlayerInfo.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Settings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/Text.hpp"
#include "platform/world/Rigidbody.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/levels/Example02ScrollView.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/GamePhase.hpp"
#include "screens/UIManagerScript.hpp"
#include "screens/level/EndcardScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

// A returning player's game opened on the menu, with empty progress.
struct Game {
    platform::Harness harness{5};

    Game() {
        harness.engine().settings().setInt("tutorialPlayed", 1);
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 0);
        harness.engine().scenes().loadNow("gameScene1");
        harness.seconds(1.0);
    }
    platform::Engine& engine() { return harness.engine(); }
    UIManagerScript& screens() { return *UIManagerScript::instance; }
    Master& board() { return *Master::master; }
    StatsManagerScript& stats() { return *StatsManagerScript::instance; }
    LevelManagerScript& course() { return *LevelManagerScript::instance; }
    PlayerScript& player() { return *PlayerScript::instance; }
    Phase phase() { return screens().phase.current(); }
    bool atRest() { return screens().phase.atRest(); }

    // A press on the object's middle would work it: on, interactable, not shrunk away, and
    // the topmost thing there.
    bool takesPress(const char* name) {
        platform::Object* object = engine().find(name);
        if (object == nullptr || !object->activeInHierarchy())
            return false;
        const auto* button = object->get<platform::Button>();
        const platform::Vec3 scale = object->lossyScale();
        if (button == nullptr || !button->interactable || scale.x == 0.0f || scale.y == 0.0f)
            return false;
        const platform::Vec2 middle = platform::layout::screenCenter(*object, engine().screen());
        return engine().pointerRouter().pressableAt(middle) == object;
    }
    // A finger on the object where it is, if it is there to be seen; else a frame goes by.
    void tap(const char* name) {
        if (engine().find(name) != nullptr)
            harness.tap(name);
        else
            harness.frames(1);
    }
    template <class Condition>
    void until(Condition done, double limitSeconds = 30.0) {
        for (int frame = 0; !done() && frame < limitSeconds * 60; ++frame)
            harness.frames(1);
        ASSERT_TRUE(done());
    }
    void play() {
        if (!player().levelOpen(player().selectedLevel)) {
            tap("Level1");
            harness.seconds(1.0);
        }
        tap("StartButton");
        until([&] { return !board().lettersInHand.empty() && phase() == Phase::Play; });
    }
    void passTheGoal() { board().worldCam->transform.localPosition.z = course().goalDistance + 1; }
    void runOut() {
        stats().timer = 0.5f;
        until([&] { return stats().isShowingVideo; });
        tap("noThanksButton");
    }
    std::string starsFile() {
        std::ifstream in(harness.dataFolder() / "levelData.json");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Until the screens rest where a player would act next, START shown on the menu.
    void settle() {
        const auto resting = [this] {
            if (!atRest())
                return false;
            switch (phase()) {
                case Phase::Menu:
                    return !player().levelOpen(player().selectedLevel) ||
                           player().startButton->color.a == 1.0f;
                case Phase::LevelEntry:
                case Phase::Countdown:
                case Phase::Finishing:
                    return false;
                default:
                    return true;
            }
        };
        for (int frame = 0; !resting() && frame < 6 * 60; ++frame)
            harness.frames(1);
    }
    bool anyStarShown() {
        platform::Object* stars = EndcardScript::instance->starsParent;
        for (std::size_t i = 0; i < stars->childCount(); ++i) {
            platform::Object& star = stars->child(i);
            if (star.get<platform::Image>()->color.a > 0.0f ||
                star.child(0).get<platform::Image>()->color.a > 0.0f) {
                return true;
            }
        }
        return false;
    }
    bool resultPanelShown() {
        for (const platform::Image* image : screens().resultStars) {
            if (image->color.a > 0.0f && image->object().activeInHierarchy())
                return true;
        }
        return false;
    }
};

// The presses of the level's end; none may work where the game is not at a level's end.
constexpr const char* kLevelEndButtons[] = {"nextButton", "nextLevelButton", "RetryButton",
                                            "doubleCoinButton"};

// What stands on the screen agrees with the phase, and nothing of another phase shows or works.
void expectOneCleanScreen(Game& game) {
    SCOPED_TRACE(GamePhase::nameOf(game.phase()));
    ASSERT_TRUE(game.atRest());
    const UIManagerScript& screens = game.screens();
    const bool onMenu = game.phase() == Phase::Menu || game.phase() == Phase::SideScreen;
    EXPECT_EQ(screens.menuUIParent->activeInHierarchy(), onMenu);
    EXPECT_EQ(game.engine().time().timeScale(), game.phase() == Phase::Covered ? 0.0 : 1.0);
    const bool levelEnd = game.phase() == Phase::Result || game.phase() == Phase::EndCard;
    if (!levelEnd) {
        for (const char* name : kLevelEndButtons)
            EXPECT_FALSE(game.takesPress(name)) << name;
        EXPECT_FALSE(game.resultPanelShown());
        EXPECT_FALSE(game.anyStarShown());
        EXPECT_EQ(EndcardScript::instance->background->color.a, 0.0f);
    }
    switch (game.phase()) {
        case Phase::Menu: {
            // START is grey and takes no press only on a level that is not open.
            EXPECT_EQ(game.takesPress("StartButton"),
                      game.player().levelOpen(game.player().selectedLevel));
            EXPECT_TRUE(game.takesPress("SettingsButton"));
            EXPECT_TRUE(game.takesPress("SkinsButton"));
            EXPECT_FALSE(game.takesPress("MenuButton"));
            EXPECT_FALSE(game.board().startedLevel);
            // Nothing of a level goes on under the menu: no clock, no flight or glide (the
            // course only slides back to its start).
            const float clock = game.stats().timer;
            const float z = game.board().worldCam->position().z;
            game.harness.seconds(1.0);
            EXPECT_EQ(game.stats().timer, clock);
            EXPECT_LE(game.board().worldCam->position().z, z);
            EXPECT_EQ(game.board().worldCam->get<platform::Rigidbody>()->velocity.length(), 0.0f);
            break;
        }
        case Phase::SideScreen:
            EXPECT_FALSE(game.takesPress("StartButton"));
            EXPECT_TRUE(game.takesPress("SettingsBackButton") ||
                        game.takesPress("SkinsBackButton"));
            break;
        case Phase::Play:
            EXPECT_FALSE(game.takesPress("StartButton"));
            EXPECT_TRUE(game.takesPress("MenuButton"));
            EXPECT_FALSE(game.board().lettersInHand.empty());
            break;
        case Phase::Result:
            EXPECT_TRUE(game.takesPress("nextButton") || game.takesPress("RetryButton"));
            break;
        case Phase::EndCard:
            EXPECT_TRUE(game.takesPress("nextLevelButton") || game.takesPress("RetryButton"));
            EXPECT_FALSE(game.takesPress("nextButton"));
            break;
        case Phase::Covered:
            EXPECT_TRUE(game.takesPress("MenuYesButton"));
            EXPECT_TRUE(game.takesPress("MenuNoButton"));
            EXPECT_FALSE(game.takesPress("MenuButton"));
            break;
        default:
            ADD_FAILURE() << "no phase to rest in";
    }
}

enum class Way { Back, Yes, Next, Retry, Start, Skins, Settings, Level3 };

const char* nameOf(Way way) {
    constexpr const char* kNames[] = {"back key", "YES",   "NEXT",     "RETRY",
                                      "START",    "SKINS", "SETTINGS", "Level3"};
    return kNames[static_cast<int>(way)];
}

void take(Game& game, Way way) {
    switch (way) {
        case Way::Back:
            game.harness.key(platform::Key::Escape);
            break;
        case Way::Yes:
            game.tap("MenuButton");
            game.harness.seconds(0.3);
            game.tap("MenuYesButton");
            break;
        case Way::Next:
            game.tap(game.engine().find("nextButton") != nullptr ? "nextButton"
                                                                 : "nextLevelButton");
            break;
        case Way::Retry:
            game.tap("RetryButton");
            break;
        case Way::Start:
            game.tap("StartButton");
            break;
        case Way::Skins:
            game.tap("SkinsButton");
            break;
        case Way::Settings:
            game.tap("SettingsButton");
            break;
        case Way::Level3:
            game.tap("Level3");
            break;
    }
}

// The ways whose buttons can be on show around a phase; the others, on a hidden canvas, press
// nothing there.
const std::vector<Way> kEveryWay = {Way::Back,  Way::Yes,   Way::Next,     Way::Retry,
                                    Way::Start, Way::Skins, Way::Settings, Way::Level3};
const std::vector<Way> kMenuWays = {Way::Back,     Way::Start,  Way::Skins,
                                    Way::Settings, Way::Level3, Way::Yes};
const std::vector<Way> kLevelWays = {Way::Back, Way::Yes, Way::Next, Way::Retry};

// A phase to sweep: how the game gets to its first moment, how long it lasts and how often a
// way is tried in it, whether the level played on the way may be stored as won, and whether a
// menu reached from it is played from again (where a level's end could follow the player).
struct Sweep {
    const char* phase;
    std::function<void(Game&)> begin;
    double seconds;
    int everyFrames;
    const std::vector<Way>& ways;
    bool won;
    bool playAgain = false;
};

// Every way at every few frames of the phase; after the way and a rest, one clean screen. A
// level started from the menu reached lets the next level start clean and plays to its goal.
void sweep(const Sweep& s) {
    const int frames = static_cast<int>(s.seconds * 60);
    for (Way way : s.ways) {
        for (int at = 0; at <= frames; at += s.everyFrames) {
            SCOPED_TRACE(testing::Message()
                         << s.phase << ", " << nameOf(way) << " after " << at << " frames");
            Game game;
            s.begin(game);
            if (testing::Test::HasFatalFailure())
                return;
            game.harness.frames(at);
            const bool quits = way == Way::Back && game.phase() == Phase::Menu && game.atRest();
            take(game, way);
            EXPECT_EQ(game.engine().quitRequested(), quits);
            if (quits)
                continue;
            game.settle();
            expectOneCleanScreen(game);
            EXPECT_LE(game.player().highestLevel, s.won ? 1 : 0);
            if (s.playAgain && game.phase() == Phase::Menu) {
                game.play();
                expectOneCleanScreen(game);
                EXPECT_TRUE(game.stats().timeStarted);
                // The run goes on to its finish rather than stalling with no tiles.
                game.passTheGoal();
                game.until([&] { return game.phase() == Phase::Result; });
            }
        }
    }
}

TEST(PhaseTransitions, FromTheMenuIntoALevel) {
    sweep({"level entry", [](Game& game) { game.tap("StartButton"); }, 2.4, 15, kMenuWays, false});
}

TEST(PhaseTransitions, FromTheGoalToTheResult) {
    sweep({"finish of a won level",
           [](Game& game) {
               game.play();
               game.passTheGoal();
           },
           2.4, 15, kLevelWays, true, true});
}

TEST(PhaseTransitions, FromTheDeclinedContinueToTheFailedResult) {
    sweep({"finish of a lost run",
           [](Game& game) {
               game.play();
               game.runOut();
           },
           2.0, 15, kLevelWays, false, true});
}

TEST(PhaseTransitions, FromTheResultToTheEndCard) {
    sweep({"end card",
           [](Game& game) {
               game.play();
               game.passTheGoal();
               game.until([&] { return game.phase() == Phase::Result; });
               game.tap("nextButton");
           },
           1.5, 15, kLevelWays, true, true});
}

TEST(PhaseTransitions, FromTheEndCardToTheNextLevel) {
    sweep({"next level",
           [](Game& game) {
               game.play();
               game.passTheGoal();
               game.until([&] { return game.phase() == Phase::Result; });
               game.tap("nextButton");
               game.until([&] { return game.phase() == Phase::EndCard && game.atRest(); });
               game.tap("nextLevelButton");
           },
           2.5, 18, kLevelWays, true});
}

TEST(PhaseTransitions, FromTheFailedResultToTheRetry) {
    sweep({"retry",
           [](Game& game) {
               game.play();
               game.runOut();
               game.until([&] { return game.phase() == Phase::Result; });
               game.tap("RetryButton");
           },
           3.0, 18, kLevelWays, false});
}

TEST(PhaseTransitions, FromALevelBackToTheMenu) {
    sweep({"way back",
           [](Game& game) {
               game.play();
               game.harness.key(platform::Key::Escape);
           },
           3.6, 24, kEveryWay, false});
}

TEST(PhaseTransitions, IntoTheSideScreens) {
    for (const char* open : {"SettingsButton", "SkinsButton"})
        sweep({open, [open](Game& game) { game.tap(open); }, 0.6, 9, kMenuWays, false});
}

TEST(PhaseTransitions, OutOfTheSideScreens) {
    for (const char* open : {"SettingsButton", "SkinsButton"}) {
        const char* close = open[1] == 'e' ? "SettingsBackButton" : "SkinsBackButton";
        sweep({close,
               [open, close](Game& game) {
                   game.tap(open);
                   game.harness.seconds(0.6);
                   game.tap(close);
               },
               0.6, 9, kMenuWays, false});
    }
}

TEST(PhaseTransitions, UnderBackToMenu) {
    sweep({"BACK TO MENU?",
           [](Game& game) {
               game.play();
               game.tap("MenuButton");
           },
           0.6, 12, kLevelWays, false});
}

TEST(BackToMenu, HoldsTheClockTheFlightAndTheLettersUntilItsAnswer) {
    Game game;
    game.play();
    game.harness.seconds(1.5);
    game.tap("MenuButton");
    const float clock = game.stats().timer;
    const float z = game.board().worldCam->position().z;
    game.harness.seconds(3.0);
    EXPECT_EQ(game.stats().timer, clock);
    EXPECT_EQ(game.board().worldCam->position().z, z);
    EXPECT_EQ(game.harness.object("MenuPanel").transform.localScale.x, 1.0f);  // it opened
    const std::string letter = game.board().lettersInHand.front();
    game.harness.type(letter);
    game.harness.frames(2);
    EXPECT_TRUE(game.board().wordPartLetters.empty());

    game.harness.key(platform::Key::Escape);  // NO
    EXPECT_FALSE(game.engine().quitRequested());
    EXPECT_EQ(game.phase(), Phase::Play);
    game.harness.seconds(1.0);
    EXPECT_LT(game.stats().timer, clock);
    EXPECT_GT(game.board().worldCam->position().z, z);
    EXPECT_EQ(game.harness.object("MenuPanel").transform.localScale.x, 0.0f);
    EXPECT_TRUE(game.takesPress("MenuButton"));
}

TEST(BackToMenu, TheRunsRecordsAreKeptOnTheWayOutAsAtItsEnd) {
    // YES and then the back key that quits on the menu; or the app paused (a phone's system
    // may end it then, and a closing window pauses it first).
    const std::function<void(Game&)> ways[] = {
        [](Game& game) {
            game.tap("MenuButton");
            game.harness.seconds(0.3);
            game.tap("MenuYesButton");
            game.harness.seconds(4.5);
            ASSERT_EQ(game.phase(), Phase::Menu);
            game.harness.key(platform::Key::Escape);
            ASSERT_TRUE(game.engine().quitRequested());
        },
        [](Game& game) { game.engine().setApplicationPaused(true); },
    };
    for (const auto& leave : ways) {
        Game game;
        game.play();
        // A word of the run has raised the records in memory.
        PlayerInfo::bestScore = 42;
        PlayerInfo::longestWordLength = 5;
        PlayerInfo::longestWord = "zebra";
        leave(game);
        const platform::Settings& settings = game.engine().settings();
        EXPECT_EQ(settings.getInt("BestScore", 0), 42);
        EXPECT_EQ(settings.getInt("LongestWordLength", 0), 5);
        EXPECT_EQ(settings.getString("LongestWord"), "zebra");
    }
}

TEST(LevelEntry, ANewPlayerCannotReachALevelThatIsNotOpen) {
    for (const char* cell : {"Level3", "Level2"}) {
        SCOPED_TRACE(cell);
        Game game;
        game.harness.seconds(2.0);
        game.tap("StartButton");
        game.harness.seconds(0.2);
        game.tap(cell);
        game.harness.seconds(3.0);
        EXPECT_EQ(game.player().selectedLevel, 1);
        EXPECT_EQ(game.course().levelID, 1);
        game.passTheGoal();
        game.until([&] { return game.phase() == Phase::Result; });
        EXPECT_EQ(game.player().highestLevel, 1);
        EXPECT_EQ(game.starsFile().find("\"levelID\":2"), std::string::npos);
        EXPECT_EQ(game.starsFile().find("\"levelID\":3"), std::string::npos);
    }
}

TEST(LevelEntry, AfterADragThatRestsOnALockedLevelStartShowsGreyWithItsLabel) {
    Game game;
    // Held still two cells on, to level 3, which a new player cannot play.
    game.harness.press("LevelList");
    const platform::Vec2 from = game.engine().input().pointerPosition();
    for (int step = 1; step <= 10; ++step)
        game.harness.dragToPoint(from - platform::Vec2{40.0f * static_cast<float>(step), 0});
    game.harness.seconds(1.0);
    game.harness.release();
    game.until([&] { return !Example02ScrollView::isDragging; });
    game.harness.seconds(1.0);
    ASSERT_EQ(game.player().selectedLevel, 3);
    const platform::Image& start = *game.player().startButton;
    EXPECT_EQ(start.color, game.player().inactive);
    EXPECT_FALSE(game.takesPress("StartButton"));
    for (const platform::Text* label : start.object().getAllInChildren<platform::Text>(true))
        EXPECT_EQ(label->color.a, 1.0f);
}

// Every visit of the menu puts the course back at its start; the scenery of a run that ended
// short of its goal must not pile up there, one more batch for every level left for the menu.
TEST(BackToMenu, LeavesNoPileOfSceneryFromOneRunToTheNext) {
    Game game;
    const auto piecesAfterARun = [&game] {
        game.play();
        game.harness.seconds(12.0);  // the bird flies on, batch after batch
        game.harness.key(platform::Key::Escape);
        game.settle();
        return game.engine().findAllWithTag("World").size();
    };
    const std::size_t settled = std::max(piecesAfterARun(), piecesAfterARun());
    for (int run = 0; run < 6; ++run)
        EXPECT_LE(piecesAfterARun(), settled + 4) << "after run " << run + 3;
}

}  // namespace
