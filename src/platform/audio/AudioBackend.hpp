#pragma once

namespace platform {

class Audio;

// Makes the sound system heard: a device backend pulls mixed samples from Audio::mix.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Called once a frame, after the voices have advanced.
    virtual void pump(Audio& audio) = 0;
};

}  // namespace platform
