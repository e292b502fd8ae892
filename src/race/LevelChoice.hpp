#pragma once

namespace plumtrel {

// The level the player has chosen, handed down to the course when a run starts: the course
// plays it from then on as its own levelID.
struct LevelChoice {
    int world = 1;  // 1-based world of the level
    int level = 1;  // global 1-based level number
};

}  // namespace plumtrel
