#pragma once
#include "app/Options.hpp"

namespace plumtrel {

// Runs the game as the options ask: headless or in the window, with or without a script.
// Returns the process's exit status (2 for a bad script line).
int runGame(const Options& options);

}  // namespace plumtrel
