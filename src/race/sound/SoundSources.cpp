/*
 * Turns the sound table into playable sources: for each entry it looks up the clip by title, hangs
 * a child object with an audio source under the manager's object and records both in allSounds, in
 * table order.
 */
#include "race/sound/SoundSources.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/io/Log.hpp"
#include "race/sound/AudioManagerScript.hpp"
#include "race/sound/SoundTuning.hpp"

namespace plumtrel {

void addSoundSources(platform::Engine& engine, AudioManagerScript& audio) {
    platform::Object& holder = audio.object();
    for (const SoundTuning::Entry& entry :
         SoundTuning::load(engine.resources(), engine.log()).sounds) {
        const platform::AudioClip* clip = engine.audio().clip(entry.title);
        // A missing clip is logged, yet its source and record are still made, so later sounds keep
        // their places.
        if (clip == nullptr)
            engine.log().write("missing sound clip " + entry.title);
        auto& source = holder.createChild("sound-" + entry.title).add<platform::AudioSource>();
        source.clip = clip;
        source.loop = entry.title == "song" || entry.title == "winsong" || entry.title == "ambient";
        audio.allSounds.push_back({entry.title, &source, clip, entry.volume});
    }
}

}  // namespace plumtrel
