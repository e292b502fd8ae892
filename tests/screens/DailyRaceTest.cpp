// The daily race in the real game scene: the same level for everyone on a date, one scored
// attempt a day and practice after it, the streak across days, the card and its sharing, and
// a damaged record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScene.hpp"
#include "app/StateDump.hpp"
#include "board/Master.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/io/Clipboard.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/StatsManagerScript.hpp"
#include "screens/UIManagerScript.hpp"
#include "support/Harness.hpp"

namespace {

using namespace plumtrel;

// The game opened on the menu with its daily race on `date`, in `folder` (a fresh one unless
// given), with the engine's own random source seeded by `seed`.
struct DailyGame {
    platform::Harness harness;
    platform::RecordingClipboard* clipboard = nullptr;

    explicit DailyGame(const char* date, std::uint64_t seed = 4, std::filesystem::path folder = {})
        : harness(seed, std::move(folder)) {
        auto recorder = std::make_unique<platform::RecordingClipboard>();
        clipboard = recorder.get();
        harness.engine().setClipboard(std::move(recorder));
        addSounds(harness.engine());
        addGameScenes(harness.engine(), 0, false, CalendarDate::parse(date));
        harness.engine().scenes().loadNow("gameScene1");
        harness.seconds(1.0);
    }

    nlohmann::json dump() { return stateDump(harness.engine()); }
    bool cardShown() {
        platform::Object* card = harness.engine().find("DailyCardRoot");
        return card != nullptr && card->activeInHierarchy();
    }
    std::string cardText(const char* name) {
        return harness.object(name).get<platform::Text>()->text;
    }

    template <class Condition>
    void until(Condition done, double limitSeconds = 180.0) {
        for (int frame = 0; !done() && frame < limitSeconds * 60; ++frame)
            harness.frames(1);
        ASSERT_TRUE(done());
    }

    // DAILY, up to the first frame of play.
    void startDaily() {
        harness.tap("DailyButton");
        until([] { return Master::master->startedLevel; });
    }
    // Lets the clock run out, declines the continue, and waits for the card.
    void runOutOfTime() {
        until([] { return StatsManagerScript::instance->timer <= 0.0f; });
        harness.seconds(1.5);  // the out-of-time offer comes up
        harness.tap("noThanksButton");
        until([this] { return cardShown(); });
    }
    // Past the goal at once, and on to the card.
    void reachTheGoal() {
        Master::master->worldCam->transform.localPosition.z =
            LevelManagerScript::instance->goalDistance + 1.0f;
        until([this] { return cardShown(); });
    }
    void backToMenu() {
        harness.tap("DailyMenuButton");
        untilOnMenu();
    }
    void leaveThroughMenuButton() {
        harness.tap("MenuButton");
        harness.seconds(1.0);  // BACK TO MENU? comes up
        harness.tap("MenuYesButton");
        untilOnMenu();
    }
    void untilOnMenu() {
        until([] {
            const GamePhase& phase = UIManagerScript::instance->phase;
            return phase.current() == Phase::Menu && phase.atRest();
        });
        harness.seconds(0.5);  // START comes back
    }
};

// What the daily race deals and lays out: the level, its goal, the doomed slot, the hand and
// the scenery along the course.
std::string dealAndCourse(DailyGame& game) {
    std::ostringstream out;
    const LevelManagerScript& course = *LevelManagerScript::instance;
    out << "level " << course.levelID << " goal " << course.goalDistance << " doomed";
    for (int slot : course.currentDoomedLetters)
        out << ' ' << slot;
    out << " hand " << game.dump()["hand"].dump() << " scenery";
    for (platform::Object* piece : game.harness.engine().findAllWithTag("World"))
        out << ' ' << piece->name() << '@' << piece->position().x << ',' << piece->position().z;
    return out.str();
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DailyRace, OneDateDealsTheSameHandAndCourseWhateverTheSeedAndAnotherDateOthers) {
    std::vector<std::string> dealt;
    for (auto [date, seed] : {std::pair{"2026-12-25", 4}, {"2026-12-25", 99}, {"2026-12-26", 4}}) {
        DailyGame game(date, static_cast<std::uint64_t>(seed));
        game.startDaily();
        dealt.push_back(dealAndCourse(game));
        const int level = LevelManagerScript::instance->levelID;
        EXPECT_GE(level, 21);
        EXPECT_LE(level, 60);
    }
    EXPECT_EQ(dealt[0], dealt[1]);
    EXPECT_NE(dealt[0], dealt[2]);
}

TEST(DailyRace, OneScoredAttemptADayThenPracticeThatLeavesTheResultAndTheStars) {
    DailyGame game("2026-12-25");
    EXPECT_TRUE(game.dump()["daily"].is_null());
    EXPECT_EQ(game.cardText("DailyButtonText"), "DAILY");

    game.startDaily();
    nlohmann::json daily = game.dump()["daily"];
    EXPECT_EQ(daily["date"], "2026-12-25");
    EXPECT_TRUE(daily["played"]);  // spent as it starts
    EXPECT_TRUE(daily["result"].is_null());
    EXPECT_EQ(daily["streak"], 1);
    game.runOutOfTime();
    const std::string result = game.dump()["daily"]["result"];
    EXPECT_EQ(result.rfind("Plumtrel daily 2026-12-25: ", 0), 0u) << result;
    EXPECT_NE(result.find("out of time at "), std::string::npos) << result;
    EXPECT_EQ(game.cardText("DailyCardNote"), "TODAY'S RESULT");
    EXPECT_EQ(game.dump()["buttons"], nlohmann::json({"ShareButton", "DailyMenuButton"}));

    game.harness.tap("ShareButton");
    EXPECT_EQ(game.clipboard->texts(), std::vector<std::string>{result});
    EXPECT_EQ(game.cardText("DailyCardShared"), "COPIED");

    game.backToMenu();
    EXPECT_EQ(PlayerScript::instance->selectedLevel, 1);  // the menu's selection comes back
    EXPECT_EQ(game.cardText("DailyButtonText"), "DAILY PRACTICE");
    const std::string record = readFile(game.harness.dataFolder() / "daily.json");

    game.startDaily();
    game.runOutOfTime();
    EXPECT_EQ(game.cardText("DailyCardNote"), "PRACTICE RUN\nTODAY'S RESULT STANDS");
    EXPECT_EQ(game.dump()["daily"]["result"], result);
    EXPECT_EQ(game.dump()["daily"]["streak"], 1);
    EXPECT_EQ(readFile(game.harness.dataFolder() / "daily.json"), record);
    EXPECT_EQ(PlayerScript::instance->highestLevel, 0);  // the daily's level is not opened
}

TEST(DailyRace, AWonDailyRunSharesItsSecondsLeftAndStoresNoStarsForItsLevel) {
    DailyGame game("2026-12-25");
    game.startDaily();
    const int level = LevelManagerScript::instance->levelID;
    game.reachTheGoal();
    const std::string result = game.dump()["daily"]["result"];
    EXPECT_NE(result.find(" s left, no word, streak 1"), std::string::npos) << result;
    EXPECT_EQ(PlayerScript::instance->numberOfStars(level), 0);
    EXPECT_EQ(PlayerScript::instance->highestLevel, 0);
    EXPECT_EQ(readFile(game.harness.dataFolder() / "levelData.json").find("\"levelID\""),
              std::string::npos);
}

TEST(DailyRace, TheStreakGoesOnFromDayToDayAcrossRestartsAndAClockSetBackKeepsIt) {
    platform::Harness probe;  // only for a fresh folder that outlives each game below
    struct Day {
        const char* date;
        int streak;   // once the day's run has been left
        bool scored;  // the day's run is its scored attempt
    };
    const Day days[] = {
        {"2026-12-24", 1, true},  {"2026-12-25", 2, true}, {"2026-12-27", 1, true},  // a day missed
        {"2026-12-26", 1, false},  // the clock set back: practice
        {"2026-12-28", 2, true},
    };
    for (const Day& d : days) {
        SCOPED_TRACE(d.date);
        const std::string before = readFile(probe.dataFolder() / "daily.json");
        DailyGame game(d.date, 4, probe.dataFolder());
        game.startDaily();
        game.leaveThroughMenuButton();
        const nlohmann::json daily = game.dump()["daily"];
        EXPECT_EQ(daily["streak"], d.streak);
        EXPECT_TRUE(daily["played"]);
        if (!d.scored) {
            EXPECT_TRUE(daily["result"].is_null());  // the day it shows was never raced
            EXPECT_EQ(readFile(probe.dataFolder() / "daily.json"), before);
            continue;
        }
        const std::string result = daily["result"];
        EXPECT_NE(result.find("left at "), std::string::npos) << result;
        EXPECT_NE(result.find("streak " + std::to_string(d.streak)), std::string::npos) << result;
    }
}

TEST(DailyRace, ADamagedRecordIsSetAsideAndTheDayCanStillBePlayed) {
    platform::Harness probe;  // only for a fresh folder that outlives the game below
    const std::filesystem::path folder = probe.dataFolder();
    const std::string damaged = "{\"date\": \"2026-12-24\", \"streak\": ";
    std::ofstream(folder / "daily.json") << damaged;
    DailyGame game("2026-12-25", 4, folder);
    EXPECT_TRUE(game.harness.logged(
        "the daily record daily.json cannot be parsed; set aside as daily.json.damaged"));
    EXPECT_EQ(readFile(folder / "daily.json.damaged"), damaged);
    EXPECT_TRUE(game.dump()["daily"].is_null());

    game.harness.tap("StartButton");  // the normal game is not held up
    game.until([] { return Master::master->startedLevel; });
    EXPECT_EQ(LevelManagerScript::instance->levelID, 1);
    game.leaveThroughMenuButton();

    game.startDaily();
    EXPECT_EQ(game.dump()["daily"]["streak"], 1);
    EXPECT_NE(readFile(folder / "daily.json").find("\"date\":\"2026-12-25\""), std::string::npos);
    EXPECT_EQ(readFile(folder / "daily.json.damaged"), damaged);  // never written over
}

}  // namespace
