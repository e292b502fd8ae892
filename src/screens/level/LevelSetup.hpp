#pragma once

namespace plumtrel {

// Makes `level` (1 to 80; others are clamped) the level about to be played: the selection,
// the course's world, its place in the world and the level's number, the world's colours,
// distances and hand of tiles, the level's title and its goal. Everything the countdown's
// clock and the flight read is set before they start.
void setUpLevel(int level);

}  // namespace plumtrel
