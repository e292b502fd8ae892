#pragma once
// The native game loop; GL-free so that the program's entry point can include it.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/native/WindowOptions.hpp"

namespace platform {

class Engine;
class Renderer;
class Window;

// The engine running in a desktop window. Each frame polls input, calls the beforeTick hook,
// ticks the engine with the real frame time (at most 1/15 s), draws and shows the frame, at
// most maxFramesPerSecond times a second.
class NativeApp {
  public:
    // Opens the window and loads the renderer; throws std::runtime_error when there is no
    // display or no OpenGL ES 3.0 context.
    NativeApp(Engine& engine, WindowOptions options);
    ~NativeApp();
    NativeApp(const NativeApp&) = delete;
    NativeApp& operator=(const NativeApp&) = delete;

    // Runs until the window is closed, the engine asks to quit or the timed screenshot has
    // been written. Returns 0, or 1 when the timed screenshot could not be written.
    int run();
    // Replaces the hook called before every tick (a script feeding its commands).
    void setBeforeTick(std::function<void()> hook) { options_.beforeTick = std::move(hook); }
    // Draws the scenes as they are now and writes them as a PNG (usable from beforeTick, so a
    // script can take pictures); false when the file cannot be written.
    bool screenshot(const std::filesystem::path& file);

  private:
    Engine& engine_;                      // the game
    WindowOptions options_;               // how the window opened and the loop runs
    std::unique_ptr<Window> window_;      // the window and its GL context
    std::unique_ptr<Renderer> renderer_;  // draws into it; freed first, while the context lives
};

// Opens the window and runs the engine in it (see NativeApp). Returns 0, or 1 when no window
// could be opened or the timed screenshot could not be written; the reason goes to the log.
int runWindowed(Engine& engine, const WindowOptions& options);

}  // namespace platform
