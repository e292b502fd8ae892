#pragma once

namespace platform {
class Object;
}

namespace plumtrel {

// Builds the round "BirdPowerButton" in the lower left corner of the board area, across from
// the shuffle button: a radial fill that rises while it cools down, the bird's mark and its
// caption, and a ring that glows while it is ready (its third child). Presses count inside
// its circle only.
platform::Object& buildBirdPowerButton(platform::Object& boardArea);

}  // namespace plumtrel
