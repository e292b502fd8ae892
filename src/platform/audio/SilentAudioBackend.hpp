#pragma once
#include "platform/audio/AudioBackend.hpp"

namespace platform {

// The backend of tests and the headless game: hears nothing, so voices only advance.
class SilentAudioBackend : public AudioBackend {
  public:
    void pump(Audio&, double) override {}
};

}  // namespace platform
