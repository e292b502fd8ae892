#pragma once

namespace plumtrel {

// Levels are numbered 1 to 80 across the game, ten to a world.
constexpr int kLevelsPerWorld = 10;
constexpr int kLastLevel = 80;

// The 1-based world of a global level number: levels 1 to 10 lie in world 1, 11 to 20 in 2.
constexpr int worldOfLevel(int level) {
    return (level + kLevelsPerWorld - 1) / kLevelsPerWorld;
}

// The 0-based place of a level within its world: 1 gives 0, 10 gives 9, 11 gives 0.
constexpr int placeInWorld(int level) {
    return level % kLevelsPerWorld == 0 ? kLevelsPerWorld - 1 : level % kLevelsPerWorld - 1;
}

}  // namespace plumtrel
