#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// How the window (in a browser, the page's canvas) opens and how its loop runs.
struct WindowOptions {
    int width = 540;  // desktop window size in screen coordinates (portrait)
    int height = 960;
    std::string title = "Plumtrel";
    bool vsync = true;                    // wait for the display between frames
    int samples = 4;                      // multisampling of the window's framebuffer
    int maxFramesPerSecond = 60;          // the loop sleeps to stay at this rate; 0 runs flat out
    bool deterministicClock = false;      // tick exactly 1/60 s per frame instead of real time
    std::filesystem::path screenshot;     // when set, written after screenshotAfterSeconds...
    double screenshotAfterSeconds = 0.0;  // ...of engine time, then the loop ends
    std::function<void()> beforeTick;     // called before every engine tick (scripted input)
    bool reportFrameTimes = false;        // log the mean time of the frame's work at the end
    bool reportStartup = false;           // log the start-up laps at the first frame, then end
};

}  // namespace platform
