#pragma once

namespace platform {

// Who moved a scroll or page view: the player by a drag or fling, or the game's code.
enum class ChangeCause { Player, Code };

}  // namespace platform
