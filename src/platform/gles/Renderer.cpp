/*
 * Draws one frame in a fixed order: clear, world, then interface, so the interface lands on top.
 * Each pass gets a snapshot collected from the engine just before it is drawn. The font is
 * optional, and draw passes null metrics and texture 0 when loading it failed.
 */
#include "platform/gles/Renderer.hpp"

#include <stdexcept>  // Required for: std::runtime_error

#include "platform/core/Engine.hpp"
#include "platform/core/StartupTimes.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "platform/render/UiFrame.hpp"
#include "platform/render/WorldFrame.hpp"

namespace platform {

Renderer::Renderer(Engine& engine) : engine_(engine), world_(engine.meshes()) {
    startupTimes().lap("shaders");  // the passes were made before this body
    // Only std::runtime_error is absorbed here, leaving font_ null; other exceptions still leave
    // the constructor.
    try {
        font_ = std::make_unique<Font>(engine.resources().root() / kFontAsset, engine.log());
    } catch (const std::runtime_error& error) {
        engine.log().write(std::string("renderer: labels not drawn: ") + error.what());
    }
    startupTimes().lap("font atlas");
}

void Renderer::draw(int framebufferWidth, int framebufferHeight) {
    if (framebufferWidth <= 0 || framebufferHeight <= 0)
        return;  // minimised
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    // glClear obeys the depth mask, so with writes off the old depths would survive.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    float aspect = static_cast<float>(framebufferWidth) / static_cast<float>(framebufferHeight);
    world_.draw(collectWorld(engine_, aspect));
    interface_.draw(collectInterface(engine_, font_ ? &font_->metrics() : nullptr),
                    framebufferWidth, framebufferHeight, font_ ? font_->texture() : 0);
}

}  // namespace platform
