#pragma once
#include <memory>

#include "platform/audio/AudioBackend.hpp"

namespace platform {

class Log;

// The build's sound output for Audio::setBackend: OpenAL's default device on the desktop and
// in the browser (src/platform/openal/), or nothing in a build without OpenAL
// (src/platform/headless/). Null, after one log line, when no device can be opened; the game
// then keeps the silent backend.
std::unique_ptr<AudioBackend> openSoundDevice(Log& log);

}  // namespace platform
