/*
 * Converts a calendar day between its three fields, a count of days since 1970-01-01 and its fixed
 * ten-character text. The chrono calendar does the arithmetic both ways, so month lengths and leap
 * years need no tables here. Text from outside passes through a strict parser that yields either a
 * real date or nothing.
 */
#include "progress/daily/CalendarDate.hpp"

#include <chrono>
#include <cstdio>  // Required for: std::snprintf

namespace plumtrel {

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

// Gives -1 for any character that is not a digit, signs and spaces included; parse relies on that
// value falling below each of its lower bounds.
int digitsOf(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

long long CalendarDate::dayNumber() const {
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

CalendarDate CalendarDate::fromDayNumber(long long days) {
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{static_cast<int>(days)}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string CalendarDate::text() const {
    // Ten characters and the terminator fit for a four-digit year; snprintf cuts a longer text
    // instead of overrunning.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = digitsOf(text.substr(0, 4));
    const int month = digitsOf(text.substr(5, 2));
    const int day = digitsOf(text.substr(8, 2));
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // The ranges above let 2026-02-29 through; ok() knows that February 2026 ends on the 28th.
    if (!date.ok())
        return std::nullopt;
    return CalendarDate{year, month, day};
}

CalendarDate CalendarDate::todayUtc() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return fromDayNumber(today.time_since_epoch().count());
}

}  // namespace plumtrel
