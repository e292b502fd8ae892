/*
 * Splits the time since static initialisation into named laps and prints them on one line. Each
 * lap begins where the previous one ended, so the laps add up to the total in report().
 */
#include "platform/core/StartupTimes.hpp"

#include <cstdio>  // Required for: std::snprintf

namespace platform {
namespace {

// Taken here because the static in startupTimes() is only built on its first call, which may come
// later.
const StartupTimes::Clock::time_point kProgramStart = StartupTimes::Clock::now();

double millisecondsBetween(StartupTimes::Clock::time_point from,
                           StartupTimes::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string formatMilliseconds(double milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", milliseconds);
    return text;
}

}  // namespace

void StartupTimes::lap(std::string step) {
    // Read once for both uses, so no time is lost between laps.
    const Clock::time_point now = Clock::now();
    laps_.emplace_back(std::move(step), millisecondsBetween(last_, now));
    last_ = now;
}

std::string StartupTimes::report() const {
    std::string line =
        "first frame " + formatMilliseconds(millisecondsBetween(start_, last_)) + " after start";
    const char* separator = ": ";
    for (const auto& [step, milliseconds] : laps_) {
        line += separator + step + " " + formatMilliseconds(milliseconds);
        separator = ", ";
    }
    return line;
}

StartupTimes& startupTimes() {
    static StartupTimes times(kProgramStart);
    return times;
}

}  // namespace platform
