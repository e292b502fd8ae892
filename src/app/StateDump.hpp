#pragma once
#include <nlohmann/json_fwd.hpp>

namespace platform {
class Engine;
}

namespace plumtrel {

// The state of the game as the script's dump command writes it: the scene, the board and its
// tiles, the race, the screen in front and the buttons a press would work, what covers the
// game, the skins, the sound, the tutorial and the last lines of the log.
nlohmann::json stateDump(platform::Engine& engine);

}  // namespace plumtrel
