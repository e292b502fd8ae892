#pragma once
#include <string>

#include "progress/daily/CalendarDate.hpp"

namespace plumtrel {

// How a daily run ended, as the share text tells it.
struct DailyResult {
    enum class Ending {
        Finished,   // reached the goal
        OutOfTime,  // the clock ran out (the continue declined or spent)
        Left,       // left for the menu before the run ended
    };

    CalendarDate date;
    Ending ending = Ending::Finished;
    int words = 0;             // accepted words
    float secondsLeft = 0.0f;  // on the clock at the goal
    int percent = 0;           // of the course flown, 0 to 100, for a run that did not finish
    std::string longestWord;   // empty: no word
    int streak = 1;            // days in a row, this one included

    // "Plumtrel daily 2026-12-25: 9 words, 12.4 s left, longest CRATES, streak 4"; a lost run
    // says how it ended in place of the seconds ("out of time at 83 %", "left at 40 %"), a run
    // without a word "no word" in place of the longest.
    std::string shareText() const;
};

}  // namespace plumtrel
