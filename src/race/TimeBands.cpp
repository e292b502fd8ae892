/*
 * Ranks the time left against a world's three raised bounds and turns the band into stars.
 */
#include "race/TimeBands.hpp"

#include <algorithm>  // Required for: std::min

namespace plumtrel {

int timeBand(const LevelManagerScript::oneWorld& world, int levelPlace, float timeLeft) {
    const auto allowance = static_cast<float>(levelPlace * world.difficultyMultiplier);
    const float bounds[] = {world.oneTime, world.twoTime, world.threeTime};
    for (int band = 0; band < kBeyondTheBands; ++band) {
        // Bounds 10, 20, 30 with allowance 4 become 14, 24, 34, so exactly 14 is band 1.
        if (timeLeft < bounds[band] + allowance)
            return band;
    }
    return kBeyondTheBands;
}

int starsForTimeLeft(const LevelManagerScript::oneWorld& world, int levelPlace, float timeLeft) {
    return std::min(timeBand(world, levelPlace, timeLeft), 2) + 1;
}

}  // namespace plumtrel
