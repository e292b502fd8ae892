// The world table (assets/tuning/worlds.json) from arbitrary bytes: loading never fails and
// always leaves a playable table.
#include <cstddef>  // Required for: std::size_t
#include <cstdint>  // Required for: std::uint8_t
#include <cstdlib>  // Required for: std::abort

#include "FuzzAssets.hpp"
#include "platform/io/Log.hpp"
#include "race/WorldTuning.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzAssets assets("tuning/worlds.json");
    assets.replaceWith(data, size);
    platform::Log log(false);
    const auto tuning = plumtrel::WorldTuning::load(assets.resources(), log);

    if (tuning.worlds.empty() || tuning.scenery.size() != tuning.worlds.size())
        std::abort();
    for (std::size_t i = 0; i < tuning.worlds.size(); ++i) {
        const int letters = tuning.worlds[i].numOfLetters;
        if (letters < 1 || letters > 9 || tuning.scenery[i].empty())
            std::abort();
    }
    if (!(tuning.baseSpeed > 0.0f) || !(tuning.physicsStep > 0.0))
        std::abort();
    return 0;
}
