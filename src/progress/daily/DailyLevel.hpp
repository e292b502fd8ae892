#pragma once
#include <cstdint>

#include "progress/daily/CalendarDate.hpp"
#include "race/LevelNumbering.hpp"

namespace plumtrel {

// The daily race of a date, the same for every player on that date: a level of the middle of
// the world table (worlds 3 to 6 of the eight, so neither the first steps nor the hardest
// courses) with its world's distances, clock and hand, and the seeds of its course and of its
// deal. Nothing of it depends on the player's progress.
struct DailyLevel {
    static constexpr int kFirstWorld = 3;
    static constexpr int kWorlds = 4;  // worlds 3, 4, 5 and 6

    int level = 0;                 // the global level number whose settings are raced
    std::uint64_t courseSeed = 0;  // seeds the random source as the course is laid out
    std::uint64_t dealSeed = 0;    // and again as the first hand is dealt; never 0

    static DailyLevel of(const CalendarDate& date) { return ofDay(date.dayNumber()); }

    static constexpr DailyLevel ofDay(long long day) {
        const std::uint64_t course = mix(static_cast<std::uint64_t>(day));
        const std::uint64_t deal = mix(course);
        const int place = static_cast<int>(course % (kWorlds * kLevelsPerWorld));
        return {(kFirstWorld - 1) * kLevelsPerWorld + place + 1, course, deal};
    }

  private:
    // The finaliser of splitmix64: neighbouring days give unrelated values, never 0.
    static constexpr std::uint64_t mix(std::uint64_t value) {
        std::uint64_t z = value + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return z != 0 ? z : 1;
    }
};

}  // namespace plumtrel
