#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "progress/daily/CalendarDate.hpp"

namespace plumtrel {

// The daily race as the data folder keeps it, in "daily.json":
//   {"date": "2026-12-25", "streak": 4, "result": "Plumtrel daily 2026-12-25: ..."}
// `date` is the last day whose scored attempt was started, `streak` the consecutive days up to
// it with a scored attempt, `result` the share text of that attempt (null while it runs).
struct DailyRecord {
    std::optional<CalendarDate> date;   // nothing: no daily race played yet
    int streak = 0;                     // days in a row up to `date`, 1 or more once played
    std::optional<std::string> result;  // the day's share text, once its run has ended

    static constexpr std::string_view fileName = "daily.json";
    static constexpr int kLongestStreak = 1000000;  // a larger one is damage
    static constexpr std::size_t kLongestResult = 200;

    // Nothing for a text that is not such a record: not JSON, a missing or impossible date, a
    // streak below 1 or above kLongestStreak, a result that is neither a string of at most
    // kLongestResult bytes nor null. An empty object is a record of no play.
    static std::optional<DailyRecord> parse(std::string_view text);
    std::string text() const;

    // Whether a run started on `today` is the day's scored attempt: none has been started
    // today, and today is after the last day played. A clock set back before that day plays
    // practice, so the record is never moved backwards.
    bool scoredOn(const CalendarDate& today) const;
    // The record once today's scored attempt starts: the streak goes on from yesterday, or
    // starts anew at 1 after a gap; the result waits for the run's end.
    DailyRecord startedOn(const CalendarDate& today) const;
    // The streak as it stands on `today`: kept through today and yesterday (and a clock set
    // back), 0 once a day has passed without a scored attempt.
    int streakOn(const CalendarDate& today) const;

    friend bool operator==(const DailyRecord&, const DailyRecord&) = default;
};

}  // namespace plumtrel
