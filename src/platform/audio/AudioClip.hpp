#pragma once
#include <string>
#include <vector>

namespace platform {

// A decoded sound: mono samples at a fixed rate.
struct AudioClip {
    std::string name;            // the name the game plays it by ("flap", "song", ...)
    int sampleRate = 44100;      // samples per second
    std::vector<float> samples;  // mono, -1..1

    double seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

}  // namespace platform
