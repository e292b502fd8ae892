/*
 * Runs the engine in a desktop window, one loop pass per frame, and can time the frames or save a
 * picture. runWindowed builds a NativeApp, which opens its window and renderer, and then calls
 * run. Each pass goes from input and screen size to the beforeTick hook, the engine tick, the
 * drawing, an optional timed screenshot, the swap and an optional wait. A closed window, a quit
 * request, the timed screenshot or the startup report ends the loop.
 */
#include "platform/native/NativeApp.hpp"

#include <algorithm>  // Required for: std::clamp
#include <chrono>     // Required for: std::chrono::steady_clock
#include <cstdio>     // Required for: std::snprintf
#include <stdexcept>  // Required for: std::runtime_error
#include <thread>     // Required for: std::this_thread::sleep_until

#include "platform/core/Engine.hpp"
#include "platform/core/StartupTimes.hpp"
#include "platform/io/Log.hpp"
#include "platform/native/GlHeaders.hpp"
#include "platform/native/Renderer.hpp"
#include "platform/native/Screenshot.hpp"
#include "platform/native/Window.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kLongestFrame = 1.0 / 15.0;  // a stall does not become one giant step

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Mean times of the frame's own work (the tick, the drawing until the GPU is done) and of
// the whole frame (including the swap and any wait for the frame rate).
struct FrameTimes {
    int frames = 0;
    double tickSeconds = 0.0;
    double drawSeconds = 0.0;
    double frameSeconds = 0.0;  // between the starts of consecutive frames

    void report(Log& log) const {
        // There is one gap fewer than there are frames: 3 frames give 2 gaps to average, and a
        // single frame would divide by zero below.
        if (frames < 2)
            return;
        char line[160];
        std::snprintf(line, sizeof line,
                      "frame times: %d frames, tick %.2f ms, draw %.2f ms, whole frame %.2f ms",
                      frames, 1000.0 * tickSeconds / frames, 1000.0 * drawSeconds / frames,
                      1000.0 * frameSeconds / (frames - 1));
        log.write(line);
    }
};

}  // namespace

NativeApp::NativeApp(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)) {
    // The parameter has been moved from, so the window reads the member. It is created before the
    // renderer, which needs its GL context.
    window_ = std::make_unique<Window>(engine_, options_);
    startupTimes().lap("window and GL context");
    renderer_ = std::make_unique<Renderer>(engine_);
    window_->describe(engine_.screen());
}

// Defined here because unique_ptr can only delete complete types, and the header merely declares
// Window and Renderer.
NativeApp::~NativeApp() = default;

bool NativeApp::screenshot(const std::filesystem::path& file) {
    int width = window_->framebufferWidth(), height = window_->framebufferHeight();
    // A call from beforeTick comes ahead of the frame's own drawing, so the scenes are drawn here
    // first.
    renderer_->draw(width, height);
    bool written = saveScreenshot(file, width, height);
    engine_.log().write((written ? "screenshot written: " : "screenshot not written: ") +
                        file.string());
    return written;
}

int NativeApp::run() {
    FrameTimes times;
    // The engine's clock need not be at zero when run starts, so the screenshot delay is counted
    // from this reading.
    const double startTime = engine_.time().unscaledTime();
    Clock::time_point last = Clock::now();
    Clock::time_point nextFrame = last;
    int result = 0;
    while (!window_->shouldClose() && !engine_.quitRequested()) {
        window_->pollEvents();
        window_->describe(engine_.screen());
        Clock::time_point now = Clock::now();
        // On the first pass last is the moment before the loop, not the start of a frame, so that
        // gap is left out.
        if (times.frames > 0)
            times.frameSeconds += secondsBetween(last, now);
        // A stall of 0.5 s ticks as 1/15 s, about 0.067 s. The deterministic clock ignores real
        // time and gives the same step every frame.
        double frameSeconds = options_.deterministicClock
                                  ? Time::kFrame60
                                  : std::clamp(secondsBetween(last, now), 0.0, kLongestFrame);
        last = now;
        if (options_.beforeTick)
            options_.beforeTick();
        engine_.tick(frameSeconds);
        // now was read before the hook, so the tick time includes beforeTick.
        Clock::time_point ticked = Clock::now();
        const bool firstFrame = times.frames == 0;
        if (firstFrame)
            startupTimes().lap("first tick");
        int width = window_->framebufferWidth(), height = window_->framebufferHeight();
        renderer_->draw(width, height);
        if (firstFrame)
            startupTimes().lap("first draw");
        if (options_.reportFrameTimes)
            glFinish();  // count the GPU's part of the frame too
        ++times.frames;
        times.tickSeconds += secondsBetween(now, ticked);
        times.drawSeconds += secondsBetween(ticked, Clock::now());
        // The tick and draw times are already added, so taking the picture does not count in them.
        // The loop then ends before the swap.
        if (!options_.screenshot.empty() &&
            engine_.time().unscaledTime() - startTime >= options_.screenshotAfterSeconds) {
            result = screenshot(options_.screenshot) ? 0 : 1;
            break;
        }
        window_->swapBuffers();
        if (firstFrame && options_.reportStartup) {
            // The swap is the last step timed; asking for the startup report ends the run after
            // one frame, with result 0.
            startupTimes().lap("swap");
            engine_.log().write(startupTimes().report());
            break;
        }
        if (options_.maxFramesPerSecond > 0) {
            // Steps from the previous due time rather than from now, so small oversleeps do not
            // add up. At 50 frames a second the due times are 20 ms apart, and a frame finished
            // after 12 ms sleeps about 8 ms.
            nextFrame += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / options_.maxFramesPerSecond));
            Clock::time_point after = Clock::now();
            if (nextFrame < after)
                nextFrame = after;  // late: go on at once rather than catch up
            std::this_thread::sleep_until(nextFrame);
        }
    }
    if (options_.reportFrameTimes)
        times.report(engine_.log());
    return result;
}

int runWindowed(Engine& engine, const WindowOptions& options) {
    try {
        NativeApp app(engine, options);
        return app.run();
    } catch (const std::runtime_error& error) {
        engine.log().write(std::string("no window: ") + error.what());
        return 1;
    }
}

}  // namespace platform
