#include "platform/audio/AudioSource.hpp"

#include <algorithm>  // Required for: std::erase_if, std::max
#include <cmath>      // Required for: std::floor

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Engine.hpp"

namespace platform {
namespace {

// Play time that a voice may fall short of its clip's end and still be over, so that a clip
// of a whole number of frames ends in that frame despite rounding.
constexpr double kEndTolerance = 1e-9;

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop) {}

void AudioSource::play() {
    std::erase_if(voices_, [](const AudioVoice& voice) { return !voice.oneShot; });
    if (clip == nullptr || !isActiveAndEnabled())
        return;
    // A loop whose clip is still being made waits silently at its start; anything else is
    // made now, so that it is heard in full.
    if (!loop)
        engine().audio().finish(*clip);
    voices_.insert(voices_.begin(), AudioVoice{clip, 0.0, 1.0f, false});
    engine().audio().countPlay(*clip, volume);
}

void AudioSource::stop() {
    voices_.clear();
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!isActiveAndEnabled())
        return;
    engine().audio().finish(oneShot);
    voices_.push_back(AudioVoice{&oneShot, 0.0, volumeScale, true});
    engine().audio().countPlay(oneShot, volume * volumeScale);
}

void AudioSource::advance(double seconds) {
    const double step = seconds * std::max(0.0f, pitch);
    std::erase_if(voices_, [&](AudioVoice& voice) {
        const double length = voice.clip->seconds();
        if (length <= 0.0 && engine().audio().pending(*voice.clip))
            return false;  // a loop waiting for its clip starts when the clip is made
        voice.position += step;
        if (voice.position + kEndTolerance < length)
            return false;
        if (voice.oneShot || !loop || length <= 0.0)
            return true;
        voice.position -= length * std::floor((voice.position + kEndTolerance) / length);
        voice.position = std::max(0.0, voice.position);
        return false;
    });
}

void AudioSource::created() {
    engine().audio().add(*this);
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    engine().audio().remove(*this);
}

}  // namespace platform
