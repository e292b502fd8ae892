#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plumtrel {

// A day of the Gregorian calendar, as the daily race names it: "YYYY-MM-DD", UTC.
struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's last day

    // Days since 1970-01-01 (negative before it): consecutive dates are consecutive numbers.
    long long dayNumber() const;
    static CalendarDate fromDayNumber(long long days);
    // "2026-12-25".
    std::string text() const;
    // Exactly "YYYY-MM-DD" with a month and a day that exist (2026-02-29 does not), years
    // 1970 to 9999; anything else gives nothing.
    static std::optional<CalendarDate> parse(std::string_view text);
    // Today on the system clock, in UTC.
    static CalendarDate todayUtc();

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace plumtrel
