// The empty page: the smallest module that starts the way the game's page does (a WebGL 2
// context on the canvas, sized to its CSS size times the device pixel ratio) and clears and
// swaps every animation frame. Built with the game's flags, it is the baseline that the
// game's first frame and frame rate are measured against (tools/web-measure.mjs).
#include <GLES3/gl3.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>  // Required for: std::lround

namespace {

constexpr const char* kCanvas = "#canvas";
bool drewFirstFrame = false;

void fitCanvas() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    emscripten_set_canvas_element_size(kCanvas, static_cast<int>(std::lround(cssWidth * ratio)),
                                       static_cast<int>(std::lround(cssHeight * ratio)));
}

void frame() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.18f, 0.49f, 0.31f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!drewFirstFrame) {
        drewFirstFrame = true;
        EM_ASM({
            if (Module.onFirstFrame)
                Module.onFirstFrame();
        });
    }
}

}  // namespace

int main() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        return 1;
    fitCanvas();
    emscripten_set_main_loop(frame, 0, EM_TRUE);
    return 0;
}
