#include <algorithm>  // Required for: std::max
#include <chrono>     // Required for: std::chrono::steady_clock
#include <cstdio>     // Required for: std::snprintf
#include <stdexcept>  // Required for: std::runtime_error
#include <thread>     // Required for: std::this_thread::sleep_until

#include "platform/App.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/SoundDevice.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FrameStep.hpp"
#include "platform/core/StartupTimes.hpp"
#include "platform/desktop/GlfwClipboard.hpp"
#include "platform/desktop/Window.hpp"
#include "platform/gles/GlHeaders.hpp"
#include "platform/gles/Renderer.hpp"
#include "platform/gles/Screenshot.hpp"
#include "platform/io/Log.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Mean times of the frame's own work (the tick, the drawing until the GPU is done) and of
// the whole frame (including the swap and any wait for the frame rate), and the longest tick:
// one slow frame of game logic is a stutter that the mean hides. The longest after the first
// (which builds the scene) comes with the game time it ended at, to find the frame (one that
// saves, say).
struct FrameTimes {
    int frames = 0;
    double tickSeconds = 0.0;
    double longestTickSeconds = 0.0;
    double longestLaterTick = 0.0;      // the longest tick after the first, in seconds
    double longestLaterTickTime = 0.0;  // the game time at its end
    double drawSeconds = 0.0;
    double frameSeconds = 0.0;  // between the starts of consecutive frames

    void report(Log& log) const {
        if (frames < 2)
            return;
        char line[240];
        std::snprintf(line, sizeof line,
                      "frame times: %d frames, tick %.2f ms (longest %.2f ms), draw %.2f ms, "
                      "whole frame %.2f ms; longest tick after the first %.2f ms at %.2f s",
                      frames, 1000.0 * tickSeconds / frames, 1000.0 * longestTickSeconds,
                      1000.0 * drawSeconds / frames, 1000.0 * frameSeconds / (frames - 1),
                      1000.0 * longestLaterTick, longestLaterTickTime);
        log.write(line);
    }
};

}  // namespace

// The desktop: a GLFW window whose loop polls input, steps the frame, draws and swaps, at
// most maxFramesPerSecond times a second.
struct App::Parts {
    Engine& engine;         // the game
    WindowOptions options;  // how the window opened and the loop runs
    Window window;          // the window and its GL context, made before the renderer
    Renderer renderer;      // draws into it; freed first, while the context lives
    FrameStep step;         // one frame of the game
};

App::App(Engine& engine, WindowOptions options) {
    parts_.reset(new Parts{engine, options, Window(engine, options), Renderer(engine),
                           FrameStep(engine, options.deterministicClock)});
    parts_->window.describe(engine.screen());
    engine.setClipboard(std::make_unique<GlfwClipboard>(parts_->window.handle()));
    if (auto sound = openSoundDevice(engine.log()))
        engine.audio().setBackend(std::move(sound));
    startupTimes().lap("sound device");
}

App::~App() = default;

void App::setBeforeTick(std::function<void()> hook) {
    parts_->step.setBeforeTick(std::move(hook));
}

void App::setStateReport(std::function<std::string()>) {
    // A desktop window has no page to ask for it; the scripted mode prints its dumps instead.
}

bool App::screenshot(const std::filesystem::path& file) {
    Parts& p = *parts_;
    int width = p.window.framebufferWidth(), height = p.window.framebufferHeight();
    p.renderer.draw(width, height);
    bool written = saveScreenshot(file, width, height);
    p.engine.log().write((written ? "screenshot written: " : "screenshot not written: ") +
                         file.string());
    return written;
}

int App::run() {
    Parts& p = *parts_;
    FrameTimes times;
    const double startTime = p.engine.time().unscaledTime();
    Clock::time_point last = Clock::now();
    Clock::time_point nextFrame = last;
    int result = 0;
    // Closing the window ends the app as a phone's system does: the game hears of the pause.
    struct PauseAtTheEnd {
        Engine& engine;
        ~PauseAtTheEnd() { engine.setApplicationPaused(true); }
    } pauseAtTheEnd{p.engine};
    while (!p.window.shouldClose() && !p.engine.quitRequested()) {
        p.window.pollEvents();
        p.window.describe(p.engine.screen());
        Clock::time_point now = Clock::now();
        if (times.frames > 0)
            times.frameSeconds += secondsBetween(last, now);
        p.step(secondsBetween(last, now));
        last = now;
        Clock::time_point ticked = Clock::now();
        const bool firstFrame = times.frames == 0;
        if (firstFrame)
            startupTimes().lap("first tick");
        int width = p.window.framebufferWidth(), height = p.window.framebufferHeight();
        p.renderer.draw(width, height);
        if (firstFrame)
            startupTimes().lap("first draw");
        if (p.options.reportFrameTimes)
            glFinish();  // count the GPU's part of the frame too
        ++times.frames;
        times.tickSeconds += secondsBetween(now, ticked);
        times.longestTickSeconds = std::max(times.longestTickSeconds, secondsBetween(now, ticked));
        if (!firstFrame && secondsBetween(now, ticked) > times.longestLaterTick) {
            times.longestLaterTick = secondsBetween(now, ticked);
            times.longestLaterTickTime = p.engine.time().time();
        }
        times.drawSeconds += secondsBetween(ticked, Clock::now());
        if (!p.options.screenshot.empty() &&
            p.engine.time().unscaledTime() - startTime >= p.options.screenshotAfterSeconds) {
            result = screenshot(p.options.screenshot) ? 0 : 1;
            break;
        }
        p.window.swapBuffers();
        if (firstFrame && p.options.reportStartup) {
            startupTimes().lap("swap");
            p.engine.log().write(startupTimes().report());
            break;
        }
        if (p.options.maxFramesPerSecond > 0) {
            nextFrame += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / p.options.maxFramesPerSecond));
            Clock::time_point after = Clock::now();
            if (nextFrame < after)
                nextFrame = after;  // late: go on at once rather than catch up
            std::this_thread::sleep_until(nextFrame);
        }
    }
    if (p.options.reportFrameTimes)
        times.report(p.engine.log());
    return result;
}

}  // namespace platform
