/*
 * Rewrites the label on every update from the audio manager's muted flag; with no audio manager it
 * reads SOUND ON.
 */
#include "screens/side/SoundLabelScript.hpp"

#include "platform/core/Object.hpp"
#include "platform/ui/Text.hpp"
#include "race/sound/AudioManagerScript.hpp"

namespace plumtrel {

void SoundLabelScript::update() {
    const AudioManagerScript* audio = AudioManagerScript::instance;
    if (auto* label = object().get<platform::Text>())
        label->text = audio != nullptr && audio->muted ? "SOUND OFF" : "SOUND ON";
}

}  // namespace plumtrel
