#pragma once
// The game on this build's screen; GL-free so that the program's entry point can include it.
// CMake builds one implementation: src/platform/desktop/ (a GLFW window), src/platform/web/
// (the page's canvas) or src/platform/headless/ (no screen at all).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/WindowOptions.hpp"

namespace platform {

class Engine;

// The engine shown on a screen with its input and sound. The platform owns the loop: each
// frame feeds the screen's input to the engine, runs the frame step (the beforeTick hook and
// the engine's tick, see FrameStep), then draws and shows the frame.
class App {
  public:
    // Opens the screen, loads the renderer and the sound device (playing silently without
    // one); throws std::runtime_error when there is no screen or no OpenGL ES 3.0 context.
    App(Engine& engine, WindowOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs the frames until the window is closed, the engine asks to quit or the timed
    // screenshot has been written. Returns 0, or 1 when the timed screenshot could not be
    // written. In a browser the page's animation frames drive the loop and this never returns.
    int run();
    // Replaces the hook called before every tick (a script feeding its commands).
    void setBeforeTick(std::function<void()> hook);
    // Draws the scenes as they are now and writes them as a PNG (usable from beforeTick, so a
    // script can take pictures); false when the file cannot be written.
    bool screenshot(const std::filesystem::path& file);
    // What the page asks for through its `dump` hook (the state as the scripted mode dumps
    // it); only a browser has a page to ask.
    void setStateReport(std::function<std::string()> report);

    // Whether the command line may ask for a script or a headless run: not in a browser, whose
    // page passes only a level and a seed and asks for the state through its `dump` hook. The
    // build sets it, and the page's module then leaves the scripted mode and its streams out.
    static constexpr bool kTakesScripts = PLUMTREL_TAKES_SCRIPTS != 0;

    struct Parts;  // the platform's own pieces

  private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
