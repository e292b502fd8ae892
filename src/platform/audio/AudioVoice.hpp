#pragma once

namespace platform {

struct AudioClip;

// One sound a source is playing: its main clip or a one-shot laid over it.
struct AudioVoice {
    const AudioClip* clip = nullptr;  // the samples; must outlive the voice
    double position = 0.0;            // seconds into the clip
    float volumeScale = 1.0f;         // times the source's volume
    bool oneShot = false;             // a one-shot ends with its clip and never loops
};

}  // namespace platform
