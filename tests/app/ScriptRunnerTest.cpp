// The scripted mode: commands drive the real game scene the way a player does, and every
// mistake in a script is reported with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameScene.hpp"
#include "app/ScriptRunner.hpp"
#include "board/Master.hpp"
#include "board/tiles/LetterBox.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"
#include "race/LevelManagerScript.hpp"
#include "support/Harness.hpp"

namespace {

using plumtrel::ScriptRunner;

struct Script : ::testing::Test {
    platform::Harness harness{11};
    std::ostringstream out;

    void SetUp() override {
        plumtrel::addSounds(harness.engine());
        plumtrel::addGameScenes(harness.engine(), 1);
        harness.engine().scenes().loadNow("gameScene1");
    }
    // Runs the script to its end; the frames it took.
    int run(ScriptRunner& runner) {
        int frames = 0;
        while (runner.beforeFrame()) {
            harness.frames(1);
            ++frames;
        }
        return frames;
    }
    std::vector<nlohmann::json> dumps() const {
        std::vector<nlohmann::json> all;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            all.push_back(nlohmann::json::parse(line));
        return all;
    }
    // The letters of the first `count` tiles on the board, in slot order.
    std::string someTiles(std::size_t count) const {
        std::string letters;
        for (platform::Object* tile : plumtrel::Master::master->tiles) {
            if (letters.size() < count && tile->activeInHierarchy()) {
                letters += tile->get<plumtrel::LetterBox>()->myLetter;
            }
        }
        return letters;
    }
    // The starting clock of level 1, from the loaded world table.
    static double firstLevelClock() {
        return plumtrel::LevelManagerScript::instance->allWorlds.front().timeLevel;
    }
};

TEST_F(Script, WaitsAndFramesAreCountedOnTheDeterministicClock) {
    ScriptRunner runner(harness.engine(), {"wait 0.5", "frames 7", "# a comment", "", "dump"}, out);
    EXPECT_EQ(run(runner), 37);
    EXPECT_TRUE(runner.finished());
    EXPECT_FALSE(runner.error());
    EXPECT_EQ(dumps().size(), 1u);
}

TEST_F(Script, DumpTellsTheStateOfTheGame) {
    ScriptRunner runner(harness.engine(), {"wait 3", "dump"}, out);
    run(runner);
    nlohmann::json state = dumps().at(0);
    for (const char* field : {"scene", "level", "world", "levelStarted", "startedLevel", "isOver",
                              "score", "multiplier", "hand", "tiles", "word", "clock", "speed",
                              "distanceLeft", "stars", "coinsLevel", "coinsTotal", "log"}) {
        EXPECT_TRUE(state.contains(field)) << field;
    }
    EXPECT_EQ(state["scene"], "gameScene1");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["levelStarted"], true);
    EXPECT_EQ(state["startedLevel"], true);
    EXPECT_EQ(state["hand"].size(), 7u);  // the first world deals seven letters
    EXPECT_EQ(state["tiles"].size(), 7u);
    EXPECT_GT(state["speed"].get<double>(), 0.0);
    double clock = state["clock"].get<double>();
    EXPECT_GT(clock, 0.0);
    EXPECT_LT(clock, firstLevelClock());  // the first level's clock has been running a while
}

TEST_F(Script, DumpedTilePositionsAreWhereAPressPicksTheTile) {
    ScriptRunner runner(harness.engine(), {"wait 3", "dump"}, out);
    run(runner);
    const nlohmann::json tile = dumps().at(0)["tiles"].at(2);
    platform::Vec2 at{tile["x"].get<float>(), tile["y"].get<float>()};
    harness.engine().input().queuePointer({platform::PointerEvent::Kind::Down, at});
    harness.frames(1);
    ASSERT_EQ(plumtrel::Master::master->wordPartLetters.size(), 1u);
    EXPECT_EQ(plumtrel::Master::master->wordPartLetters[0], tile["letter"]);
}

TEST_F(Script, DumpedButtonPlacesAreWhereATapPressesTheButton) {
    ScriptRunner runner(harness.engine(), {"wait 3", "dump"}, out);
    run(runner);
    const nlohmann::json state = dumps().at(0);
    for (const auto& name : state["buttons"])
        EXPECT_TRUE(state["buttonPlaces"].contains(name)) << name;
    const nlohmann::json place = state["buttonPlaces"]["MenuButton"];
    platform::Vec2 at{place["x"].get<float>(), place["y"].get<float>()};
    harness.engine().input().queuePointer({platform::PointerEvent::Kind::Down, at});
    harness.frames(1);
    harness.engine().input().queuePointer({platform::PointerEvent::Kind::Up, at});
    harness.seconds(1);
    ScriptRunner after(harness.engine(), {"dump"}, out);
    run(after);
    const nlohmann::json asked = dumps().back()["buttons"];
    EXPECT_NE(std::find(asked.begin(), asked.end(), "MenuYesButton"), asked.end()) << asked;
}

TEST_F(Script, AWordIsOneGestureAcrossItsTiles) {
    ScriptRunner warmUp(harness.engine(), {"wait 3"}, out);
    run(warmUp);
    std::string letters = someTiles(3);
    ScriptRunner runner(harness.engine(), {"word " + letters, "dump"}, out);
    // Press, two drags and the release: one frame each, then the dump before the next frame.
    EXPECT_EQ(run(runner), 4);
    nlohmann::json state = dumps().back();
    EXPECT_EQ(state["word"], letters);  // the verdict's knock has not ended yet
}

TEST_F(Script, TypedLettersAndKeysReachTheBoard) {
    ScriptRunner warmUp(harness.engine(), {"wait 3"}, out);
    run(warmUp);
    std::string letters = someTiles(2);
    ScriptRunner runner(harness.engine(), {"type " + letters, "dump", "key backspace", "dump"},
                        out);
    run(runner);
    auto all = dumps();
    EXPECT_EQ(all[0]["word"], letters);
    EXPECT_EQ(all[1]["word"], letters.substr(0, 1));
}

TEST_F(Script, BadLinesStopTheScriptWithTheirLineAndReason) {
    struct Case {
        std::vector<std::string> script;
        int line;
        std::string reason;
    };
    std::vector<Case> cases = {
        {{"wait 1", "jump"}, 2, "unknown command: jump"},
        {{"wait soon"}, 1, "not a number of seconds: soon"},
        {{"frames -3"}, 1, "not a number of frames: -3"},
        {{"frames 1.5"}, 1, "not a whole number of frames: 1.5"},
        {{"word"}, 1, "word needs an argument"},
        {{"word 4ct"}, 1, "a word is spelt with the letters a to z: 4ct"},
        {{"tap NoSuchThing"}, 1, "no active object named NoSuchThing"},
        {{"key f13"}, 1, "unknown key: f13"},
        {{"dump now"}, 1, "dump takes no argument"},
        {{"command fly"}, 1, "unknown board command: fly"},
        {{"wait 1", "command Check"}, 2, "unknown board command: Check"},
        // Counts that do not fit in the frame counter, or would keep the game busy for ever.
        {{"wait 1e9"}, 1, "too long a wait, at most a day (5184000 frames): 1e9"},
        {{"wait 1e300"}, 1, "too long a wait, at most a day (5184000 frames): 1e300"},
        {{"frames 4294967296"}, 1, "too long a wait, at most a day (5184000 frames): 4294967296"},
        {{"frames 1e10"}, 1, "too long a wait, at most a day (5184000 frames): 1e10"},
        {{"wait 86400.01"}, 1, "too long a wait, at most a day (5184000 frames): 86400.01"},
    };
    for (const Case& c : cases) {
        ScriptRunner runner(harness.engine(), c.script, out);
        run(runner);
        ASSERT_TRUE(runner.error()) << c.reason;
        EXPECT_EQ(runner.error()->line, c.line) << c.reason;
        EXPECT_EQ(runner.error()->reason, c.reason);
    }
}

TEST_F(Script, TheLongestWaitIsADay) {
    for (const char* line : {"wait 86400", "frames 5184000"}) {
        ScriptRunner runner(harness.engine(), {line}, out);
        EXPECT_TRUE(runner.beforeFrame()) << line;  // waiting, not failed
        EXPECT_FALSE(runner.error()) << line;
    }
}

TEST_F(Script, LinesAreTakenOneByOneAsTheScriptGoesOn) {
    std::vector<std::string> asked;  // the lines handed out so far
    std::vector<std::string> script{"wait 1", "dump", "frames 2"};
    ScriptRunner runner(harness.engine(),
                        ScriptRunner::LineSource([&]() -> std::optional<std::string> {
                            if (asked.size() == script.size())
                                return std::nullopt;
                            asked.push_back(script[asked.size()]);
                            return asked.back();
                        }),
                        out);
    ASSERT_TRUE(runner.beforeFrame());
    EXPECT_EQ(asked.size(), 1u);  // the dump is not read while the wait runs
    for (int frame = 1; frame < 60; ++frame)
        ASSERT_TRUE(runner.beforeFrame());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(out.str().empty());
    ASSERT_TRUE(runner.beforeFrame());
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(dumps().size(), 1u);
}

TEST_F(Script, DumpReplacesBytesThatAreNotUtf8) {
    // A damaged dictionary line is quoted in the log as it was read.
    harness.engine().log().write("a, caf\xc3 \xff");
    ScriptRunner runner(harness.engine(), {"dump"}, out);
    run(runner);
    ASSERT_EQ(dumps().size(), 1u);
    EXPECT_EQ(dumps()[0]["log"].back(), "a, caf\xef\xbf\xbd \xef\xbf\xbd");
}

TEST_F(Script, AWordWithALetterThatIsNotOnTheBoardFails) {
    ScriptRunner warmUp(harness.engine(), {"wait 3"}, out);
    run(warmUp);
    std::string absent;
    for (char c = 'a'; c <= 'z' && absent.empty(); ++c) {
        if (someTiles(9).find(c) == std::string::npos)
            absent = std::string(1, c);
    }
    ScriptRunner runner(harness.engine(), {"word " + absent}, out);
    run(runner);
    ASSERT_TRUE(runner.error());
    EXPECT_EQ(runner.error()->reason, "no free tile with the letter " + absent);
}

TEST_F(Script, TapAndCommandPressButtonsAndRunBoardCommands) {
    ScriptRunner runner(harness.engine(),
                        {"wait 3", "tap ShuffleButton", "wait 1", "command birdPower", "dump"},
                        out);
    run(runner);
    EXPECT_FALSE(runner.error());
    EXPECT_EQ(dumps().size(), 1u);
}

TEST_F(Script, ARunThatRunsOutOfTimeCanBeDeclinedAndPlayedAgain) {
    ScriptRunner runner(harness.engine(),
                        {"wait 72", "dump", "tap noThanksButton", "wait 1", "dump", "wait 3",
                         "tap RetryButton", "wait 3", "dump"},
                        out);
    run(runner);
    ASSERT_FALSE(runner.error()) << runner.error()->reason;
    auto all = dumps();
    EXPECT_EQ(all[0]["startedLevel"], false);  // the clock ran out: the offer waits
    EXPECT_EQ(all[0]["isOver"], false);
    EXPECT_EQ(all[1]["isOver"], true);   // declined
    EXPECT_EQ(all[2]["isOver"], false);  // played again from the start
    EXPECT_EQ(all[2]["startedLevel"], true);
    // The clock is back to the level's full time, less the moment since "GO!".
    EXPECT_GT(all[2]["clock"].get<double>(), firstLevelClock() - 1.0);
}

TEST_F(Script, ReachingTheGoalEndsPlayAndStopsTheClock) {
    std::vector<std::string> script{"wait 3"};
    // A boost every three quarters of a second reaches the goal with the clock in its top
    // band; the later ones find play closed.
    for (int i = 0; i < 40; ++i)
        script.insert(script.end(), {"command birdPower", "wait 0.75"});
    script.insert(script.end(), {"dump", "wait 30", "dump"});
    ScriptRunner runner(harness.engine(), script, out);
    run(runner);
    ASSERT_FALSE(runner.error()) << runner.error()->reason;
    auto all = dumps();
    EXPECT_EQ(all[0]["stars"], 3);
    EXPECT_GT(all[0]["clock"].get<double>(), 0.0);  // reached in time
    EXPECT_LT(all[0]["distanceLeft"].get<double>(), 0.0);
    EXPECT_EQ(all[0]["levelStarted"], false);
    EXPECT_EQ(all[0]["startedLevel"], false);
    EXPECT_EQ(all[1]["clock"], all[0]["clock"]);  // no out-of-time offer over a finished level
    EXPECT_EQ(all[1]["isOver"], false);
}

// The dump's buttons are those a press on their centre reaches: nothing under the BACK TO
// MENU? panel's backdrop, and no CHECK, SHUFFLE or BOOST from the moment a run ends.
TEST_F(Script, ButtonsAreOnlyThoseAPressReaches) {
    ScriptRunner runner(harness.engine(),
                        {"wait 9", "dump", "tap MenuButton", "wait 0.5", "dump", "tap MenuNoButton",
                         "wait 0.5", "wait 72", "tap noThanksButton", "frames 1", "dump"},
                        out);
    run(runner);
    ASSERT_FALSE(runner.error()) << runner.error()->reason;
    const auto all = dumps();
    ASSERT_EQ(all.size(), 3u);
    const auto listed = [](const nlohmann::json& dump, const std::string& name) {
        const auto& buttons = dump["buttons"];
        return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
    };
    for (const char* name : {"CheckButton", "ShuffleButton", "BirdPowerButton", "MenuButton"})
        EXPECT_TRUE(listed(all[0], name)) << name << " during play";
    EXPECT_EQ(all[1]["buttons"], nlohmann::json({"MenuYesButton", "MenuNoButton"}));
    for (const char* name : {"CheckButton", "ShuffleButton", "BirdPowerButton"})
        EXPECT_FALSE(listed(all[2], name)) << name << " once the run is over";
}

// The tutorial scene takes its board down a frame before the scene goes; a dump in that frame
// must not read the labels that went with it.
TEST(ScriptThroughTheTutorial, DumpingEveryFrameOfTheHandOverReadsNothingThatIsGone) {
    platform::Harness harness{3};
    harness.engine().settings().setInt("tutorialPlayed", 1);
    plumtrel::addSounds(harness.engine());
    plumtrel::addGameScenes(harness.engine(), 0);
    harness.engine().scenes().loadNow("tutorialScene");
    std::vector<std::string> script;
    for (int frame = 0; frame < 100; ++frame)
        script.insert(script.end(), {"frames 1", "dump"});
    std::ostringstream out;
    ScriptRunner runner(harness.engine(), script, out);
    while (runner.beforeFrame())
        harness.frames(1);
    ASSERT_FALSE(runner.error());
    bool sawTheMenu = false;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const auto dump = nlohmann::json::parse(line);
        // The welcome text stands on the label from the start; once the label has gone there
        // is no text, never whatever took its memory.
        if (!dump["tutorial"].is_null()) {
            const std::string text = dump["tutorial"]["text"];
            EXPECT_TRUE(text.empty() || text.starts_with("Welcome!")) << text;
        }
        sawTheMenu = sawTheMenu || dump["screen"] == "menu";
    }
    EXPECT_TRUE(sawTheMenu);
}

}  // namespace
