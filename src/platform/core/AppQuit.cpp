/*
 * Forwards to Engine::quit, except under Emscripten, where the body is empty.
 */
#include "platform/core/AppQuit.hpp"

#include "platform/core/Engine.hpp"

namespace platform {

void quitApplication([[maybe_unused]] Engine& engine) {
#ifndef __EMSCRIPTEN__
    engine.quit();
#endif
}

}  // namespace platform
