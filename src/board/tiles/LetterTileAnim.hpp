#pragma once
#include <string_view>

#include "platform/core/Component.hpp"

namespace plumtrel {

class LetterBox;

// Sits on a tile's doom bar and hands the events of its "rise" clip to the tile: "warning"
// shakes the tile, "gameOver" ends the game, "changeSpeed" does nothing.
class LetterTileAnim : public platform::Behaviour<LetterTileAnim> {
  public:
    LetterBox* master = nullptr;  // the tile of this doom bar

    bool receive(std::string_view message) override;
};

}  // namespace plumtrel
