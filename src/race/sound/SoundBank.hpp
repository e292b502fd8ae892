#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace plumtrel {

// Every sound of the game, made in code at start-up instead of loaded from files: the loops
// "song", "winsong" and "ambient", whose ends join their starts, and the effects "correct",
// "incorrect", "click", "flap", "win", "star1", "star2", "star3", "shuffle", "beep", "go", "tick"
// and "fanfare", which start and end in silence. The same sample rate always gives the same
// samples; a rate that is not positive gives no clips.
std::vector<platform::AudioClip> makeSoundBank(int sampleRate = 44100);

// The name of every sound, in the order the game first needs them (makeSoundBank's order).
std::vector<std::string_view> soundNames();

// The sound called `name`; a clip without samples when no sound has that name or the sample
// rate is not positive.
platform::AudioClip makeSound(std::string_view name, int sampleRate);

}  // namespace plumtrel
