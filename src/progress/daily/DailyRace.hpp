#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"
#include "progress/daily/CalendarDate.hpp"
#include "progress/daily/DailyLevel.hpp"
#include "progress/daily/DailyRecord.hpp"
#include "progress/daily/DailyResult.hpp"

namespace platform {
class Random;
}

namespace plumtrel {

// The daily race: today's level (DailyLevel), the one scored attempt a day and the practice
// runs after it, the streak, and the record of it in the data folder ("daily.json", one atomic
// write per change). A scored attempt is spent as it starts, so leaving it or closing the game
// does not give a second one; its result is written when it ends. A damaged record is set
// aside and reported in the log, and the daily race starts from an empty one; one that cannot
// be set aside is never written over (the day is then kept in memory only).
class DailyRace : public platform::Behaviour<DailyRace> {
  public:
    static DailyRace* instance;  // the game scene's one daily race

    CalendarDate today = CalendarDate::todayUtc();  // the day raced; set before the scene starts

    // Starts today's run: the day's scored attempt when it is still to be had (written to the
    // record at once), else practice. Makes the daily level the player's selection.
    void begin();
    // The way back to the menu: a run still going counts as left where it stood; the menu
    // selects again the level it showed before.
    void leave();
    // Seeds the game's random source as the course is laid out, then as the hand is dealt:
    // the same on every device for the same date.
    void seedCourse(platform::Random& random) const;
    void seedDeal(platform::Random& random) const;

    bool active() const { return state_ != State::Idle; }  // a daily run or its card is on
    bool running() const { return state_ == State::Running; }
    bool scoredRun() const { return scoredRun_; }  // the run on is the day's scored one
    bool playedToday() const { return !record_.scoredOn(today); }
    int streak() const { return record_.streakOn(today); }
    // The share text of today's scored run, once it has ended.
    std::optional<std::string> todaysResult() const;
    // The share text of the run that ended last, scored or practice (the card shows it).
    const std::string& lastRunText() const { return lastRunText_; }
    const DailyRecord& record() const { return record_; }
    DailyLevel level() const { return DailyLevel::of(today); }

    void created() override;
    void onDestroy() override;

  private:
    enum class State { Idle, Running, Ended };

    void load();
    void save();
    bool setAsideDamaged(const std::string& why);
    void endRun(DailyResult::Ending ending);

    DailyRecord record_;         // as the data folder holds it
    bool writable_ = true;       // false once a damaged record could not be set aside
    State state_ = State::Idle;  // where today's run stands
    bool scoredRun_ = false;     // the run on (or last ended) is the scored attempt
    int selectionBefore_ = 1;    // the menu's selection before the daily run
    std::string lastRunText_;    // the share text of the last run ended
    platform::Listenings heard;  // the race's RunFinished
};

}  // namespace plumtrel
