#pragma once
#include <chrono>
#include <string>
#include <utility>  // Required for: std::pair
#include <vector>

namespace platform {

// Where the time from the program's start to its first frame on screen goes. Each lap is the
// time since the previous lap (or since the start), named after the step it measured.
class StartupTimes {
  public:
    using Clock = std::chrono::steady_clock;

    explicit StartupTimes(Clock::time_point start) : start_(start), last_(start) {}

    void lap(std::string step);
    // "first frame 112.4 ms after start: window and GL context 31.2 ms, ..."
    std::string report() const;

  private:
    Clock::time_point start_;                           // the program's start
    Clock::time_point last_;                            // the end of the last lap
    std::vector<std::pair<std::string, double>> laps_;  // step, milliseconds
};

// The program's laps, started during its static initialisation (after the dynamic loader,
// before main), so that the whole of main counts.
StartupTimes& startupTimes();

}  // namespace platform
