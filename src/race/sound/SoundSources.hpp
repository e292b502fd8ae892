#pragma once

namespace platform {
class Engine;
}

namespace plumtrel {

class AudioManagerScript;

// Gives the sound component one source per entry of the sound table, under its own object.
void addSoundSources(platform::Engine& engine, AudioManagerScript& audio);

}  // namespace plumtrel
