// The sound table (assets/tuning/sounds.json) from arbitrary bytes: loading never fails and
// always leaves sounds with volumes the mixer can play.
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <cstdlib>  // Required for: std::abort

#include "FuzzAssets.hpp"
#include "platform/io/Log.hpp"
#include "race/sound/SoundTuning.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzAssets assets("tuning/sounds.json");
    assets.replaceWith(data, size);
    platform::Log log(false);
    const auto tuning = plumtrel::SoundTuning::load(assets.resources(), log);

    if (tuning.sounds.empty())
        std::abort();
    for (const auto& sound : tuning.sounds) {
        if (!(sound.volume >= 0.0f && sound.volume <= 1.0f))
            std::abort();
    }
    return 0;
}
