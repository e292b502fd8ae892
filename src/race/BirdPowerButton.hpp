#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// Marks the bird-power button; its command is handled by the board.
class BirdPowerButton : public platform::Behaviour<BirdPowerButton> {};

}  // namespace plumtrel
