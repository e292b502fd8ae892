#pragma once
#include <string>
#include <vector>

namespace platform {
class Log;
class Resources;
}  // namespace platform

namespace plumtrel {

// The sound table from assets/tuning/sounds.json: every sound's name and normal volume, in
// order; the first entry is the one the mute button reads. A missing or damaged file, or a
// damaged first entry, is reported in the log and replaced by the built-in table of the same
// sixteen sounds; other damaged entries are reported and skipped.
struct SoundTuning {
    struct Entry {
        std::string title;    // the name the sound is played by
        float volume = 1.0f;  // its normal volume, 0..1
    };

    std::vector<Entry> sounds;  // the table, in order

    // Reads "tuning/sounds"; never throws.
    static SoundTuning load(const platform::Resources& resources, platform::Log& log);
    static SoundTuning builtIn();
};

}  // namespace plumtrel
