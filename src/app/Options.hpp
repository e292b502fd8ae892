#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/daily/CalendarDate.hpp"

namespace plumtrel {

// What the command line asks for.
struct Options {
    bool headless = false;         // run without a window on the deterministic clock
    std::uint64_t seed = 0;        // 0: a seed from the clock
    int level = 0;                 // the level started at once, 1 to 80; 0: the menu
    std::string script;            // a script of commands to run, one per line
    std::string screenshot;        // write one PNG of the window after `after` seconds and exit
    double after = 3.0;            // seconds before that screenshot
    bool developmentKeys = false;  // the desktop testing keys (G, H, T, P, O) answer
    bool frameTimes = false;       // report the window's mean frame times at the end
    std::string services;          // SDK keys and durations instead of the packaged file
    bool startupTime = false;      // report where the time to the first frame went, then exit
    bool tutorial = false;         // run the tutorial even when it was played
    int windowWidth = 540;         // the desktop window's size in screen coordinates
    int windowHeight = 960;
    std::optional<CalendarDate> date;  // the daily race's day instead of today (UTC)
    bool help = false;                 // print the usage and exit
};

// Reads the arguments (without the program name); an error says what was wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error);

extern const char* const kUsage;

}  // namespace plumtrel
