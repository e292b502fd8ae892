#pragma once

namespace platform {

class Audio;

// Makes the sound system heard: a device backend pulls mixed samples from Audio::mix.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Called once a frame with the frame's engine time, before the voices advance by it: the
    // `frameSeconds` of sound mixed from the voices' current positions are this frame's.
    virtual void pump(Audio& audio, double frameSeconds) = 0;
};

}  // namespace platform
