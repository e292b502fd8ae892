#pragma once
#include "platform/WindowOptions.hpp"
#include "platform/core/Input.hpp"  // Required for: PointerEvent::Kind

struct GLFWwindow;

namespace platform {

class Engine;
struct Screen;

// The desktop window with its OpenGL ES 3.0 context. It turns mouse presses, drags and
// releases into the engine's pointer events (framebuffer pixels, origin lower-left), typed
// letters into characters, and the keys the game reads into key presses; Escape is the
// device back key. Throws std::runtime_error when no window or context can be made.
class Window {
  public:
    Window(Engine& engine, const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool shouldClose() const;
    void pollEvents();
    void swapBuffers();
    int framebufferWidth() const;
    int framebufferHeight() const;
    // The framebuffer's size and the display's dots per inch, as the engine sees the screen.
    void describe(Screen& screen) const;
    GLFWwindow* handle() const { return window_; }  // for the clipboard

  private:
    static void onMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void onCursor(GLFWwindow* window, double x, double y);
    static void onCharacter(GLFWwindow* window, unsigned int codepoint);
    static void onKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void onIconify(GLFWwindow* window, int iconified);
    void queuePointer(PointerEvent::Kind kind, int button);

    Engine& engine_;                // receives the input
    GLFWwindow* window_ = nullptr;  // the window, owner of the GL context
    int buttonsHeld_ = 0;           // mouse buttons down, as a bit set
};

}  // namespace platform
