#pragma once
#include <memory>

#include "platform/gles/Font.hpp"
#include "platform/gles/UiPass.hpp"
#include "platform/gles/WorldPass.hpp"

namespace platform {

class Engine;

// Draws the engine's scenes into the current GL context: the course from the main camera,
// then the interface over it. It only reads the scenes; the engine's frame changes them.
// Needs a current OpenGL ES 3.0 context for its whole life.
class Renderer {
  public:
    // Loads the labels' font from the engine's assets ("fonts/Comfortaa-Bold.ttf"); without
    // it the labels are left out and the log says why.
    explicit Renderer(Engine& engine);

    void draw(int framebufferWidth, int framebufferHeight);

    static constexpr const char* kFontAsset = "fonts/Comfortaa-Bold.ttf";

  private:
    Engine& engine_;              // the scenes drawn
    std::unique_ptr<Font> font_;  // null when the font could not be loaded
    WorldPass world_;             // the course from the main camera
    UiPass interface_;            // the canvases over it
};

}  // namespace platform
