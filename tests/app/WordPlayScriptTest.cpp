// Word play as a player scripts it against the real game scene: each case is a level, a seed
// and a script that once went wrong, and what the dumps must show.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "app/ScriptRunner.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/Harness.hpp"

namespace {

using Dumps = std::vector<nlohmann::json>;

struct ScriptedPlay {
    std::string name;                          // what the script shows
    int level;                                 // --level
    std::uint64_t seed;                        // --seed
    std::vector<std::string> script;           // the script's lines
    std::function<void(const Dumps&)> expect;  // checks its dumps

    friend void PrintTo(const ScriptedPlay& play, std::ostream* out) { *out << play.name; }
};

class WordPlayScript : public ::testing::TestWithParam<ScriptedPlay> {
  protected:
    Dumps play(const ScriptedPlay& run) {
        platform::Harness harness(run.seed);
        plumtrel::addSounds(harness.engine());
        plumtrel::addGameScenes(harness.engine(), run.level);
        harness.engine().scenes().loadNow("gameScene1");
        std::ostringstream out;
        plumtrel::ScriptRunner runner(harness.engine(), run.script, out);
        while (runner.beforeFrame())
            harness.frames(1);
        EXPECT_FALSE(runner.error()) << runner.error()->reason;
        Dumps dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }
};

bool holdsALetterTwice(const nlohmann::json& hand) {
    std::set<std::string> seen;
    for (const auto& letter : hand) {
        if (!seen.insert(letter.get<std::string>()).second)
            return true;
    }
    return false;
}

std::vector<std::string> steadyBirdPower(double firstWait, int boosts, double every) {
    std::vector<std::string> lines{"wait " + std::to_string(firstWait)};
    for (int i = 0; i < boosts; ++i)
        lines.insert(lines.end(), {"command birdPower", "wait " + std::to_string(every)});
    return lines;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_P(WordPlayScript, DumpsShowSoundPlay) {
    const ScriptedPlay& run = GetParam();
    Dumps dumps = play(run);
    run.expect(dumps);
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, WordPlayScript,
    ::testing::Values(
        // A second gesture over the tiles of a word under verdict.
        ScriptedPlay{"DragDuringAVerdict",
                     35,
                     4,
                     {"wait 2.3", "word slap", "frames 1", "word sa", "dump", "wait 1", "dump"},
                     [](const Dumps& d) {
                         ASSERT_EQ(d.size(), 2u);
                         EXPECT_EQ(d[0]["word"], "slap");
                         EXPECT_FALSE(holdsALetterTwice(d[1]["hand"])) << d[1]["hand"];
                     }},
        // The shuffle and the letters typed before the game's set-up, which the countdown opens.
        ScriptedPlay{"ShuffleBeforeTheSetUp",
                     1,
                     4,
                     {"wait 0.3", "tap ShuffleButton", "frames 6", "dump", "type bolas",
                      "command check", "dump", "wait 2", "dump"},
                     [](const Dumps& d) {
                         ASSERT_EQ(d.size(), 3u);
                         for (const auto& letter : d[0]["hand"])
                             EXPECT_EQ(letter, "");  // nothing dealt yet
                         EXPECT_EQ(d[1]["score"], 0);
                         EXPECT_EQ(d[1]["multiplier"], 1);
                         EXPECT_EQ(d[2]["hand"].size(), 7u);
                         EXPECT_NE(d[2]["hand"][0], "");
                     }},
        // A steady player whose bird reaches the goal with under half a second left: a win, of
        // one star.
        ScriptedPlay{
            "GoalInTheLastHalfSecond", 48, 2,
            steadyBirdPower(3.2, 23, 2.61) + std::vector<std::string>{"dump", "wait 2", "dump"},
            [](const Dumps& d) {
                ASSERT_EQ(d.size(), 2u);
                EXPECT_LT(d[0]["distanceLeft"].get<double>(), 0.0);
                EXPECT_GT(d[0]["clock"].get<double>(), 0.0);  // stopped at the goal
                EXPECT_EQ(d[0]["startedLevel"], false);
                EXPECT_EQ(d[1]["isOver"], false);  // a win, not a game over
                EXPECT_EQ(d[1]["stars"], 1);
                EXPECT_LT(d[0]["clock"].get<double>(), 0.5);
                EXPECT_EQ(d[1]["clock"], d[0]["clock"]);
            }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
