// The daily race's data: its dates, its record and streak, its share text and its level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "progress/daily/CalendarDate.hpp"
#include "progress/daily/DailyLevel.hpp"
#include "progress/daily/DailyRecord.hpp"
#include "progress/daily/DailyResult.hpp"

namespace {

using plumtrel::CalendarDate;
using plumtrel::DailyLevel;
using plumtrel::DailyRecord;
using plumtrel::DailyResult;

// value() throws on a text that is no date, so a mistyped date in a test fails it instead of
// passing on a wrong day.
CalendarDate day(const char* text) {
    return CalendarDate::parse(text).value();
}

TEST(DailyDate, OnlyADayThatExistsInTheFormYearMonthDayIsRead) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Both the form and the calendar are checked. 2028 is a leap year and 2026 is not, so 29
    // February is valid only in the first. The whole text has to match: a blank in front, a
    // one-digit month or a time at the end is refused. The day before 1970 is refused too, while
    // the last day of 9999 is read.
    const Case cases[] = {
        {"2026-12-25", true},  {"2028-02-29", true},  {"2026-02-29", false},
        {"2026-04-31", false}, {"2026-13-01", false}, {"2026-00-10", false},
        {"2026-01-00", false}, {"2026-1-05", false},  {"2026/01/05", false},
        {"1969-12-31", false}, {"9999-12-31", true},  {" 2026-12-25", false},
        {"2026-12-2x", false}, {"", false},           {"2026-12-25T00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = CalendarDate::parse(c.text);
        // This has to be an ASSERT: with an expected date missing, the test must stop before the
        // empty optional is read below.
        ASSERT_EQ(date.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(date->text(), c.text);
        }
    }
    // Consecutive days across a month's and a year's end are consecutive numbers.
    EXPECT_EQ(day("2027-01-01").dayNumber() - day("2026-12-31").dayNumber(), 1);
    // The leap day lies between these two dates, so they are two days apart and not one.
    EXPECT_EQ(day("2028-03-01").dayNumber() - day("2028-02-28").dayNumber(), 2);
    // fromDayNumber undoes dayNumber.
    EXPECT_EQ(CalendarDate::fromDayNumber(day("2026-12-25").dayNumber()), day("2026-12-25"));
}

TEST(DailyRecord, TheStreakCountsDaysInARowAndAGapOrAClockSetBackNeverCorruptsIt) {
    struct Step {
        const char* today;
        bool scored;       // a run started today is the scored attempt
        int streakAfter;   // the record's streak once the run has started
        const char* date;  // the record's day after it
    };
    const Step steps[] = {
        {"2026-12-20", true, 1, "2026-12-20"},  {"2026-12-21", true, 2, "2026-12-21"},
        {"2026-12-21", false, 2, "2026-12-21"},  // the same day again: practice
        {"2026-12-22", true, 3, "2026-12-22"},  {"2026-12-25", true, 1, "2026-12-25"},  // a gap
        {"2026-12-23", false, 1, "2026-12-25"},  // the clock set back: practice, record kept
        {"2026-12-26", true, 2, "2026-12-26"},
    };
    // One record is carried through the table, so the order of the steps matters: each step starts
    // from the record the step before it left.
    DailyRecord record;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.today);
        const CalendarDate today = day(step.today);
        ASSERT_EQ(record.scoredOn(today), step.scored);
        // startedOn is called just for a scored attempt; a practice run leaves the record
        // untouched. After 12-22 the start on 12-25 leaves a gap and begins again at 1, and 12-26
        // then makes 2.
        if (step.scored)
            record = record.startedOn(today);
        EXPECT_EQ(record.streak, step.streakAfter);
        EXPECT_EQ(record.date->text(), step.date);
        // Once a run has started, the same day cannot be scored again. That holds as well for the
        // day before the record's own, when the clock was set back.
        EXPECT_FALSE(record.scoredOn(today));
    }
    // The streak on show: kept through the next day, gone after a day without a race, and
    // kept when the clock is set back.
    EXPECT_EQ(record.streakOn(day("2026-12-27")), 2);
    // The record's last day is 12-26. One day later the streak of 2 can still be continued, two
    // days later a whole day was missed and it shows 0.
    EXPECT_EQ(record.streakOn(day("2026-12-28")), 0);
    EXPECT_EQ(record.streakOn(day("2026-12-01")), 2);
    // A record without a date shows no streak.
    EXPECT_EQ(DailyRecord{}.streakOn(day("2026-12-01")), 0);
}

TEST(DailyRecord, ItsTextReadsBackAndADamagedOneIsRefused) {
    // Three states must survive writing and reading: a finished run with its result, a run that
    // has only started, and a record that was never used.
    DailyRecord played;
    played.date = day("2026-12-25");
    played.streak = 4;
    played.result = "Plumtrel daily 2026-12-25: 9 words, 12.4 s left, longest CRATES, streak 4";
    DailyRecord running = played;
    // A started run already has its date and streak, but no result yet.
    running.result.reset();
    for (const DailyRecord& record : {played, running, DailyRecord{}})
        EXPECT_EQ(DailyRecord::parse(record.text()), record) << record.text();

    // Date and streak are required together, and either one alone is refused. The streak must be a
    // whole JSON number from 1 upwards, and 1000001 is too large; the text "3" is not converted. A
    // result may be missing, but must be text when present. The empty text is refused as well, so
    // an unused record is written as something else.
    const char* damaged[] = {
        "",
        "{",
        "[]",
        "null",
        R"({"date":"2026-12-25"})",
        R"({"streak":3})",
        R"({"date":"2026-02-30","streak":3})",
        R"({"date":"2026-12-25","streak":0})",
        R"({"date":"2026-12-25","streak":-2})",
        R"({"date":"2026-12-25","streak":2.5})",
        R"({"date":"2026-12-25","streak":"3"})",
        R"({"date":"2026-12-25","streak":1000001})",
        R"({"date":"2026-12-25","streak":3,"result":7})",
        R"({"date":20261225,"streak":3})",
    };
    for (const char* text : damaged)
        EXPECT_FALSE(DailyRecord::parse(text)) << text;
    // The record is valid but for its result of 201 characters, so the length alone makes it fail.
    EXPECT_FALSE(DailyRecord::parse(R"({"date":"2026-12-25","streak":3,"result":")" +
                                    std::string(201, 'a') + "\"}"));
}

TEST(DailyResult, TheShareTextSaysHowTheRunEnded) {
    using Ending = DailyResult::Ending;
    struct Case {
        Ending ending;
        int words;
        float secondsLeft;
        int percent;
        const char* longest;
        int streak;
        const char* text;
    };
    // Only a finished run shows its seconds, rounded to one decimal (12.44 gives 12.4); the other
    // endings show the percentage, capped so that 140 reads 100. The noun is singular for exactly
    // 1 word, the longest word is put in capitals, and an empty one becomes "no word".
    const Case cases[] = {
        {Ending::Finished, 9, 12.44f, 100, "crates", 4,
         "Plumtrel daily 2026-12-25: 9 words, 12.4 s left, longest CRATES, streak 4"},
        {Ending::Finished, 1, 0.0f, 100, "cat", 1,
         "Plumtrel daily 2026-12-25: 1 word, 0.0 s left, longest CAT, streak 1"},
        {Ending::OutOfTime, 6, -0.02f, 83, "plume", 2,
         "Plumtrel daily 2026-12-25: 6 words, out of time at 83 %, longest PLUME, streak 2"},
        {Ending::OutOfTime, 0, 0.0f, 140, "", 1,
         "Plumtrel daily 2026-12-25: 0 words, out of time at 100 %, no word, streak 1"},
        {Ending::Left, 2, 30.0f, 40, "toe", 12,
         "Plumtrel daily 2026-12-25: 2 words, left at 40 %, longest TOE, streak 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DailyResult result{day("2026-12-25"), c.ending,  c.words, c.secondsLeft,
                           c.percent,         c.longest, c.streak};
        EXPECT_EQ(result.shareText(), c.text);
    }
}

TEST(DailyLevel, EveryDateHasItsOwnMidGameLevelAndSeedsTheSameOnEveryDevice) {
    // Sets drop duplicates, so their sizes after the loop count the different seeds and levels.
    std::set<std::uint64_t> deals;
    std::set<int> levels;
    const long long first = day("2026-01-01").dayNumber();
    for (long long d = first; d < first + 365; ++d) {
        const DailyLevel level = DailyLevel::ofDay(d);
        // Levels 21 to 60 are the allowed range, 40 in all, of which a year has to use more than
        // 30.
        EXPECT_GE(level.level, 21);
        EXPECT_LE(level.level, 60);
        EXPECT_NE(level.dealSeed, 0u);
        // The deal and the course get different seeds, so the two do not draw from the same random
        // sequence.
        EXPECT_NE(level.dealSeed, level.courseSeed);
        deals.insert(level.dealSeed);
        levels.insert(level.level);
    }
    // One seed for each of the 365 days: no two dates of the year share a deal.
    EXPECT_EQ(deals.size(), 365u);
    EXPECT_GT(levels.size(), 30u);  // the whole middle of the table comes round
    // Two separate calls for one date agree, so the seed depends on the date and not on a counter
    // or the time of the call.
    EXPECT_EQ(DailyLevel::of(day("2026-12-25")).dealSeed,
              DailyLevel::of(day("2026-12-25")).dealSeed);
}

}  // namespace
