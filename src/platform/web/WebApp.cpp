#include <emscripten.h>        // Required for: the main loop, EM_ASM, emscripten_force_exit
#include <emscripten/html5.h>  // Required for: the WebGL 2 context and the canvas size

#include <cmath>   // Required for: std::lround
#include <cstdio>  // Required for: std::fputs
#include <string>
#include <utility>  // Required for: std::move

#include "platform/App.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/SoundDevice.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FrameStep.hpp"
#include "platform/core/StartupTimes.hpp"
#include "platform/gles/Renderer.hpp"
#include "platform/gles/Screenshot.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/render/SoftwareRenderer.hpp"
#include "platform/web/BrowserClipboard.hpp"
#include "platform/web/BrowserDevice.hpp"
#include "platform/web/CanvasInput.hpp"
#include "platform/web/SyncSchedule.hpp"
#include "platform/web/TurnHold.hpp"

namespace platform {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr float kCssDotsPerInch = 96.0f;  // a CSS pixel is 1/96 inch, times the pixel ratio

// The page's module catches no exceptions: without a context it says so as the window does
// ("no window (...)", which the page shows as its message about WebGL 2) and stops.
[[noreturn]] void stopWithoutContext() {
    std::fputs("plumtrel: no window (no WebGL 2 context)\n", stderr);
    emscripten_force_exit(1);
}

// A WebGL 2 context on the canvas, made current; stops the module when the browser has none.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE makeContext(bool antialias) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = antialias ? EM_TRUE : EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        stopWithoutContext();
    return context;
}

// The current context's renderer, unmasked where the browser tells it.
std::string rendererName() {
    char name[256] = {};
    EM_ASM(
        {
            var gl = GL.currentContext.GLctx;
            var info = gl.getExtension('WEBGL_debug_renderer_info');
            var name = gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER);
            stringToUTF8(String(name), $0, $1);
        },
        name, sizeof name);
    return name;
}

struct PageContext {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle;
    bool lowCost;  // a software renderer: no samples, CSS pixels
};

// The page's WebGL 2 context, made current; stops the module when the browser has none. A software
// renderer gets a context without multisampling, drawn at the canvas's CSS size: a phone's
// full resolution with four samples a pixel is more than it can draw at a playable rate. A
// canvas keeps its first context's attributes, so that context goes with a fresh canvas.
PageContext createContext(const WindowOptions& options, Log& log) {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = makeContext(options.samples > 0);
    const std::string renderer = rendererName();
    if (!isSoftwareRenderer(renderer))
        return {context, false};
    log.write("software renderer (" + renderer +
              "): drawn without multisampling at the page's CSS resolution");
    if (options.samples == 0)
        return {context, true};
    emscripten_webgl_destroy_context(context);
    EM_ASM({
        var old = document.getElementById('canvas');
        var fresh = old.cloneNode(false);
        old.parentNode.replaceChild(fresh, old);
        Module.canvas = fresh;
    });
    return {makeContext(false), true};
}

// Lets the browser compile the shader programs on threads of its own while the page goes on:
// a program is waited for only where it is first used (see GlProgram).
void compileShadersInParallel(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, Log& log) {
    if (emscripten_webgl_enable_extension(context, "KHR_parallel_shader_compile"))
        log.write("shaders compile in parallel (KHR_parallel_shader_compile)");
}

}  // namespace

// The browser: the page's canvas with a WebGL 2 context; the page's animation frames drive
// the loop. After each frame in which the game saved, the data folder (IDBFS, loaded before
// main by web/pre.js) is copied to the browser's storage. The sound device opens at the
// player's first gesture: an audio context made before one starts suspended, and the browser
// warns in its console at that and at every sound started or resumed before the gesture.
struct App::Parts {
    Engine& engine;                           // the game
    WindowOptions options;                    // how the loop runs
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;  // the canvas's WebGL 2 context
    bool lowCost;                             // a software renderer: no samples, CSS pixels
    Renderer renderer;                        // draws into it
    CanvasInput input;                        // touch, mouse and keys from the page
    FrameStep step;                           // one frame of the game
    SyncSchedule sync;                        // copies of the data folder to the storage
    TurnHold turnHold;                        // a phone on its side waits to be turned
    std::function<std::string()> report;      // the page's dump hook
    std::string reported;                     // its last answer, kept for the page to read
    double lastFrameMs = 0.0;                 // when the previous frame ran
    bool drewFirstFrame = false;              // the page has been told of the first frame
    bool soundOpened = false;                 // the sound device was opened (or tried)

    void fitCanvas();
    void holdWhileTurned();
    void frame();
    void letSoundStart();
};

namespace {
App::Parts* running = nullptr;  // the page's one game, for the exported hooks
}

// The canvas's backing store follows its size on the page times the device pixel ratio.
void App::Parts::fitCanvas() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    double ratio = lowCost ? 1.0 : emscripten_get_device_pixel_ratio();
    int width = static_cast<int>(std::lround(cssWidth * ratio));
    int height = static_cast<int>(std::lround(cssHeight * ratio));
    if (width <= 0 || height <= 0)
        return;  // hidden: keep the last size
    int currentWidth = 0, currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentWidth, &currentHeight);
    if (width != currentWidth || height != currentHeight)
        emscripten_set_canvas_element_size(kCanvas, width, height);
    input.setCanvasSize(width, height, cssWidth, cssHeight);
    engine.screen().width = width;
    engine.screen().height = height;
    engine.screen().dpi = kCssDotsPerInch * static_cast<float>(ratio);
}

// The page shows its prompt to turn the phone upright (the class "turn" on its root element)
// while the game waits for it.
void App::Parts::holdWhileTurned() {
    const double width = EM_ASM_DOUBLE({ return window.innerWidth; });
    const double height = EM_ASM_DOUBLE({ return window.innerHeight; });
    if (!turnHold.windowIs(width, height))
        return;
    const bool holding = turnHold.holding();
    EM_ASM({ document.documentElement.classList.toggle('turn', $0 != 0); }, holding);
    engine.log().write(holding ? "on its side: the game waits for the phone to be turned upright"
                               : "upright again: the game goes on");
}

// Inside a gesture's event handler: the first opens the sound device, so that its audio
// context starts running; later ones resume it where the browser has suspended it since.
void App::Parts::letSoundStart() {
    if (!soundOpened) {
        soundOpened = true;
        if (auto sound = openSoundDevice(engine.log()))
            engine.audio().setBackend(std::move(sound));
        return;
    }
    // clang-format off
    EM_ASM({
        if (typeof AL !== 'undefined' && AL.currentCtx &&
            AL.currentCtx.audioCtx.state === 'suspended')
            AL.currentCtx.audioCtx.resume();
    });
    // clang-format on
}

void App::Parts::frame() {
    fitCanvas();
    holdWhileTurned();
    double now = emscripten_get_now();
    step(lastFrameMs > 0.0 ? (now - lastFrameMs) / 1000.0 : Time::kFrame60);
    lastFrameMs = now;
    if (!drewFirstFrame)
        startupTimes().lap("first tick");
    renderer.draw(engine.screen().width, engine.screen().height);
    if (sync.startNow())
        EM_ASM({ Module.plumtrelSaveData(); });
    if (!drewFirstFrame) {
        drewFirstFrame = true;
        startupTimes().lap("first draw");  // the page's console shows where the time went
        engine.log().write(startupTimes().report());
        EM_ASM({
            if (Module.onFirstFrame)
                Module.onFirstFrame();
        });
    }
    if (engine.quitRequested())
        emscripten_cancel_main_loop();
}

App::App(Engine& engine, WindowOptions options) {
    PageContext context = createContext(options, engine.log());
    compileShadersInParallel(context.handle, engine.log());
    startupTimes().lap("WebGL context");
    parts_.reset(new Parts{engine,
                           options,
                           context.handle,
                           context.lowCost,
                           Renderer(engine),
                           CanvasInput(engine),
                           FrameStep(engine, options.deterministicClock),
                           {},
                           TurnHold(engine.covers()),
                           {},
                           {}});
    parts_->fitCanvas();
    engine.data().onWritten([parts = parts_.get()] { parts->sync.written(); });
    parts_->input.onGesture([parts = parts_.get()] { parts->letSoundStart(); });
    engine.setDevice(std::make_unique<BrowserDevice>());
    engine.setClipboard(std::make_unique<BrowserClipboard>());
    running = parts_.get();
}

App::~App() {
    running = nullptr;
    emscripten_webgl_destroy_context(parts_->context);
}

void App::setBeforeTick(std::function<void()> hook) {
    parts_->step.setBeforeTick(std::move(hook));
}

void App::setStateReport(std::function<std::string()> report) {
    parts_->report = std::move(report);
}

bool App::screenshot(const std::filesystem::path& file) {
    Parts& p = *parts_;
    p.renderer.draw(p.engine.screen().width, p.engine.screen().height);
    return saveScreenshot(file, p.engine.screen().width, p.engine.screen().height);
}

int App::run() {
    // The animation frames call the step from now on; main's stack (the engine) stays alive,
    // since the simulated infinite loop never returns into it.
    emscripten_set_main_loop_arg([](void* parts) { static_cast<Parts*>(parts)->frame(); },
                                 parts_.get(), 0, EM_TRUE);
    return 0;
}

}  // namespace platform

// The page's hooks, called from JavaScript.
extern "C" {

// The game's state as one line of JSON, as the scripted mode's dump prints it.
EMSCRIPTEN_KEEPALIVE const char* dump() {
    using platform::running;
    if (running == nullptr || !running->report)
        return "{}";
    running->reported = running->report();
    return running->reported.c_str();
}

// The copy of the data folder started after a frame has ended (web/pre.js).
EMSCRIPTEN_KEEPALIVE void plumtrelDataSaved(int succeeded) {
    using platform::running;
    if (running == nullptr)
        return;
    static bool lastSucceeded = true;  // a storage that keeps failing is reported once
    if (!succeeded && lastSucceeded)
        running->engine.log().write("saves could not be copied to the browser's storage");
    lastSucceeded = succeeded != 0;
    running->sync.finished(lastSucceeded);
}
}
