/*
 * Stands in for sound output: logs the silence and returns no backend.
 */
#include "platform/audio/SoundDevice.hpp"
#include "platform/io/Log.hpp"

namespace platform {

std::unique_ptr<AudioBackend> openSoundDevice(Log& log) {
    log.write("this build has no sound device, playing silently");
    return nullptr;
}

}  // namespace platform
