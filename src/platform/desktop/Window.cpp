/*
 * Opens a GLFW window with an OpenGL ES 3.0 context and feeds its events to the engine. The
 * constructor stores this object as the window's user pointer, and the static callbacks find it
 * again through owner(). While pollEvents() runs, GLFW calls them and they queue pointer, key and
 * character input. GLFW measures the window and the cursor in screen coordinates but the
 * framebuffer in pixels, so describe() and queuePointer() scale by the ratio of the two.
 */
#include "platform/desktop/Window.hpp"

#include <cstdio>     // Required for: std::fprintf
#include <stdexcept>  // Required for: std::runtime_error

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>  // Required for: the window, its context and its input

#include "platform/core/Engine.hpp"
#include "platform/core/StartupTimes.hpp"

namespace platform {
namespace {

constexpr float kFallbackDpi = 96.0f;  // a desktop display whose size is not known

// Works only once the constructor has set the user pointer. GLFW keeps the plain address, so the
// Window must stay where it was built.
Window& owner(GLFWwindow* window) {
    return *static_cast<Window*>(glfwGetWindowUserPointer(window));
}

void reportError(int code, const char* description) {
    std::fprintf(stderr, "glfw error %d: %s\n", code, description);
}

GLFWwindow* openWindow(const WindowOptions& options, int contextApi, int samples) {
    // Hints persist between calls, so each attempt starts again from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
}

}  // namespace

Window::Window(Engine& engine, const WindowOptions& options) : engine_(engine) {
    // GLFW allows this before glfwInit(), so a failing initialisation is reported too.
    glfwSetErrorCallback(reportError);
    if (!glfwInit())
        throw std::runtime_error("no display for a window");
    // The display's own context API first, then EGL, which some drivers only offer GL ES on;
    // multisampled if the driver can, else without.
    for (int samples : {options.samples, 0}) {
        // With 4 samples the order is native with 4, EGL with 4, native with 0, EGL with 0. The
        // first window that opens ends the attempts.
        for (int api : {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API}) {
            if (window_ == nullptr)
                window_ = openWindow(options, api, samples);
        }
    }
    if (window_ == nullptr) {
        // The destructor does not run when the constructor throws, so GLFW is shut down here.
        glfwTerminate();
        throw std::runtime_error("no OpenGL ES 3.0 context");
    }
    glfwMakeContextCurrent(window_);
    // The interval applies to the current context, so the context must be made current first.
    glfwSwapInterval(options.vsync ? 1 : 0);
    // Must be set before events arrive, as the callbacks dereference it.
    glfwSetWindowUserPointer(window_, this);
    glfwSetMouseButtonCallback(window_, onMouseButton);
    glfwSetCursorPosCallback(window_, onCursor);
    glfwSetCharCallback(window_, onCharacter);
    glfwSetKeyCallback(window_, onKey);
    glfwSetWindowIconifyCallback(window_, onIconify);
    startupTimes().lap("window and GL context");
}

Window::~Window() {
    glfwDestroyWindow(window_);
    glfwTerminate();
}

bool Window::shouldClose() const {
    return glfwWindowShouldClose(window_) != 0;
}

void Window::pollEvents() {
    glfwPollEvents();
}

void Window::swapBuffers() {
    glfwSwapBuffers(window_);
}

int Window::framebufferWidth() const {
    int width = 0, height = 0;
    glfwGetFramebufferSize(window_, &width, &height);
    return width;
}

int Window::framebufferHeight() const {
    int width = 0, height = 0;
    glfwGetFramebufferSize(window_, &width, &height);
    return height;
}

void Window::describe(Screen& screen) const {
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    glfwGetFramebufferSize(window_, &width, &height);
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    if (width <= 0 || height <= 0)
        return;  // minimised: keep the last size
    screen.width = width;
    screen.height = height;
    float dpi = 0.0f;
    if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) {
        int millimetres = 0;
        glfwGetMonitorPhysicalSize(monitor, &millimetres, nullptr);
        const GLFWvidmode* mode = glfwGetVideoMode(monitor);
        // A mode 1920 pixels wide on a display of 508 mm, or 20 inches, gives 96 dpi.
        if (millimetres > 0 && mode != nullptr)
            dpi = static_cast<float>(mode->width) / (static_cast<float>(millimetres) / 25.4f);
    }
    float xscale = 1.0f, yscale = 1.0f;
    glfwGetWindowContentScale(window_, &xscale, &yscale);
    if (dpi <= 0.0f)
        dpi = kFallbackDpi * xscale;
    // Where the framebuffer has more pixels than the window (Retina), so does each inch.
    if (windowWidth > 0)
        dpi *= static_cast<float>(width) / static_cast<float>(windowWidth);
    // A framebuffer of 2880 pixels across a window of 1440 turns 96 dpi into 192.
    screen.dpi = dpi;
}

// Reads the cursor position at the time of the call, so the callbacks pass none. A window without
// area queues nothing, which also avoids dividing by zero below.
void Window::queuePointer(PointerEvent::Kind kind, int button) {
    double x = 0.0, y = 0.0;
    glfwGetCursorPos(window_, &x, &y);
    int windowWidth = 0, windowHeight = 0;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0)
        return;
    // Window coordinates run down from the top-left; the engine's pixels up from the bottom.
    float sx = static_cast<float>(framebufferWidth()) / static_cast<float>(windowWidth);
    float sy = static_cast<float>(framebufferHeight()) / static_cast<float>(windowHeight);
    PointerEvent event;
    event.kind = kind;
    // The button number serves as the pointer id, so buttons held together are separate pointers.
    event.pointer = button;
    // In an 800 by 600 window with a 1600 by 1200 framebuffer, the cursor at (100, 50) becomes
    // (200, 1100).
    event.screen = {static_cast<float>(x) * sx,
                    static_cast<float>(framebufferHeight()) - static_cast<float>(y) * sy};
    engine_.input().queuePointer(event);
}

// Keeps one bit per held button, so button 1 is bit value 2. A release whose press was not seen
// here is dropped, so an Up is queued only after its Down.
void Window::onMouseButton(GLFWwindow* window, int button, int action, int) {
    Window& self = owner(window);
    if (button < 0 || button >= 8)
        return;
    int bit = 1 << button;
    if (action == GLFW_PRESS) {
        self.buttonsHeld_ |= bit;
        self.queuePointer(PointerEvent::Kind::Down, button);
    } else if (action == GLFW_RELEASE && (self.buttonsHeld_ & bit) != 0) {
        self.buttonsHeld_ &= ~bit;
        self.queuePointer(PointerEvent::Kind::Up, button);
    }
}

// Moves are queued only for held buttons, one event for each; plain hovering sends nothing.
void Window::onCursor(GLFWwindow* window, double, double) {
    Window& self = owner(window);
    for (int button = 0; button < 8; ++button) {
        if ((self.buttonsHeld_ & (1 << button)) != 0)
            self.queuePointer(PointerEvent::Kind::Move, button);
    }
}

// Only unaccented Latin letters pass, so the cast to char loses nothing. Backspace is not a
// character event in GLFW and comes through onKey().
void Window::onCharacter(GLFWwindow* window, unsigned int codepoint) {
    bool letter = (codepoint >= 'a' && codepoint <= 'z') || (codepoint >= 'A' && codepoint <= 'Z');
    if (letter)
        owner(window).engine_.input().queueCharacter(static_cast<char>(codepoint));
}

// A minimised window is the desktop's form of an app sent to the background.
void Window::onIconify(GLFWwindow* window, int iconified) {
    // GLFW also calls this on restore, with false, which ends the pause.
    owner(window).engine_.setApplicationPaused(iconified == GLFW_TRUE);
}

void Window::onKey(GLFWwindow* window, int key, int, int action, int) {
    Input& input = owner(window).engine_.input();
    if (key == GLFW_KEY_BACKSPACE && action != GLFW_RELEASE) {
        // Held down it repeats like typing does.
        input.queueCharacter('\b');
        // The key event is sent once per press, while the character above also follows each
        // repeat.
        if (action == GLFW_PRESS)
            input.queueKey(Key::Backspace);
        return;
    }
    if (action != GLFW_PRESS)
        return;
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) {
        // Relies on Key listing A to Z without gaps, as GLFW does: C is 2 past A in both.
        input.queueKey(static_cast<Key>(static_cast<int>(Key::A) + (key - GLFW_KEY_A)));
    } else if (key == GLFW_KEY_ESCAPE) {
        input.queueKey(Key::Escape);
    } else if (key == GLFW_KEY_SPACE) {
        input.queueKey(Key::Space);
    } else if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) {
        input.queueKey(Key::Enter);
    }
}

}  // namespace platform
