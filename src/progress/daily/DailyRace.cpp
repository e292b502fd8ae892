/*
 * Runs the daily race as a small state machine: idle, running, then ended until the player leaves.
 * Starting decides from the stored record whether the run is scored, and every ending, by the
 * race's event or by leaving, goes through one function that builds the share text and moves the
 * state on. The record is loaded once at creation and written back as a scored run starts and as
 * it ends. Practice runs change only the state and the last run's text.
 */
#include "progress/daily/DailyRace.hpp"

#include <algorithm>  // Required for: std::clamp
#include <cmath>      // Required for: std::lround

#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EventHub.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Random.hpp"
#include "progress/PlayerScript.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/RaceEvents.hpp"
#include "race/StatsManagerScript.hpp"

namespace plumtrel {

DailyRace* DailyRace::instance = nullptr;

namespace {

// How much of the course the bird has flown, 0 to 100.
int percentFlown() {
    // Progress is the camera's z as a share of the goal distance: z 83.4 on a course of 100 gives
    // 83. Without a board, camera or course, or with a distance of zero, it is 0, which also
    // avoids the division.
    const Master* board = Master::master;
    const LevelManagerScript* course = LevelManagerScript::instance;
    if (board == nullptr || board->worldCam == nullptr || course == nullptr ||
        course->goalDistance <= 0.0f) {
        return 0;
    }
    const float share = board->worldCam->position().z / course->goalDistance;
    return std::clamp(static_cast<int>(std::lround(share * 100.0f)), 0, 100);
}

}  // namespace

void DailyRace::created() {
    platform::claimInstance(instance, *this);
    // Another race already holds the instance: this one neither reads the record nor listens, so a
    // finish is not counted twice.
    if (instance != this)
        return;
    load();
    // Before the end card (20) takes the run, so that the finish knows it was the daily's.
    heard.listen<RunFinished>(engine().events(), 15, [this](const RunFinished& run) {
        // Once a run has ended the state is no longer Running, so a further RunFinished cannot end
        // it again.
        if (running() && !run.inTutorial)
            endRun(run.stars > 0 ? DailyResult::Ending::Finished : DailyResult::Ending::OutOfTime);
    });
}

void DailyRace::onDestroy() {
    heard.stopAll();
    platform::releaseInstance(instance, *this);
}

void DailyRace::begin() {
    state_ = State::Running;
    // Must be asked before the record is replaced: startedOn dates it today, after which scoredOn
    // answers no.
    scoredRun_ = record_.scoredOn(today);
    if (scoredRun_) {
        record_ = record_.startedOn(today);
        save();
    }
    if (PlayerScript* player = PlayerScript::instance) {
        // Kept before the daily level overwrites it, since leave puts this value back.
        selectionBefore_ = player->selectedLevel;
        player->selectedLevel = level().level;
    }
}

void DailyRace::leave() {
    if (state_ == State::Idle)
        return;
    // Comes before the state turns Idle, because endRun itself sets Ended.
    if (state_ == State::Running)
        endRun(DailyResult::Ending::Left);
    state_ = State::Idle;
    if (PlayerScript* player = PlayerScript::instance)
        player->selectedLevel = selectionBefore_;
    if (LevelManagerScript* course = LevelManagerScript::instance)
        course->levelID = selectionBefore_;  // the level the menu returns to
}

void DailyRace::seedCourse(platform::Random& random) const {
    random.seed(level().courseSeed);
}

void DailyRace::seedDeal(platform::Random& random) const {
    random.seed(level().dealSeed);
}

std::optional<std::string> DailyRace::todaysResult() const {
    if (record_.date == today)
        return record_.result;
    return std::nullopt;
}

void DailyRace::endRun(DailyResult::Ending ending) {
    DailyResult result;
    result.date = today;
    result.ending = ending;
    if (const StatsManagerScript* stats = StatsManagerScript::instance) {
        result.words = stats->totalWords;
        result.secondsLeft = stats->timer;
        result.longestWord = stats->longestWord;
    }
    // A finished run is 100 whatever the camera's place; only a lost or left one is measured.
    result.percent = ending == DailyResult::Ending::Finished ? 100 : percentFlown();
    result.streak = std::max(streak(), 1);
    lastRunText_ = result.shareText();
    // A practice run leaves the stored result of the day's scored attempt alone.
    if (scoredRun_) {
        record_.result = lastRunText_;
        save();
    }
    state_ = State::Ended;
    engine().log().write("daily " + std::string(scoredRun_ ? "result: " : "practice: ") +
                         lastRunText_);
}

void DailyRace::load() {
    platform::DataFolder& folder = engine().data();
    const std::string name(DailyRecord::fileName);
    if (!folder.exists(name))
        return;
    std::string why;
    const std::optional<std::string> text = folder.read(name, &why);
    if (!text) {
        setAsideDamaged(why);
        return;
    }
    // Parsed into a separate value first, so a damaged text leaves record_ at its empty default.
    if (std::optional<DailyRecord> read = DailyRecord::parse(*text))
        record_ = *read;
    else
        setAsideDamaged("cannot be parsed");
}

void DailyRace::save() {
    if (!writable_)
        return;
    const std::string name(DailyRecord::fileName);
    if (!engine().data().write(name, record_.text()))
        engine().log().write("cannot write the daily record " + name);
}

bool DailyRace::setAsideDamaged(const std::string& why) {
    const std::string name(DailyRecord::fileName);
    if (auto moved = engine().data().setAside(name)) {
        engine().log().write("the daily record " + name + " " + why + "; set aside as " +
                             moved->filename().string());
        return true;
    }
    engine().log().write("the daily record " + name + " " + why +
                         " and cannot be set aside; it is left as it is");
    // From here save does nothing, so the file that could not be moved keeps its contents.
    writable_ = false;
    return false;
}

}  // namespace plumtrel
