#pragma once
#include <vector>

#include "platform/audio/AudioVoice.hpp"
#include "platform/core/Component.hpp"

namespace platform {

struct AudioClip;

// A player of sounds on an object: one main clip (music, ambience) that can loop, and any
// number of one-shot effects laid over it. The sound system advances and mixes its voices on
// engine time, so sound goes on while game time stands. A source that is switched off or
// whose object is deactivated falls silent.
class AudioSource : public Behaviour<AudioSource> {
  public:
    const AudioClip* clip = nullptr;  // the main clip play() starts; must outlive the source
    float volume = 1.0f;              // 0..1
    float pitch = 1.0f;               // playback rate of every voice; 1 is the clip's own
    bool loop = false;                // the main clip wraps at its end

    // Starts the main clip from its beginning (stops the main voice if there is no clip). A
    // looping clip still being made (Audio::addClipLater) starts when its samples come.
    void play();
    // Silences the main clip and every one-shot.
    void stop();
    // Whether the main clip or any one-shot is sounding.
    bool isPlaying() const { return !voices_.empty(); }
    // Plays `oneShot` once at volume * volumeScale over whatever the source plays.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // Every voice sounding, the main one first if it plays (read by the mixer).
    const std::vector<AudioVoice>& voices() const { return voices_; }

    // Moves every voice on by `seconds` times the pitch: the main clip wraps when looping and
    // stops otherwise; finished one-shots are dropped (called by Audio every frame).
    void advance(double seconds);

    AudioSource() = default;
    // A copy has the settings of the original but starts silent.
    AudioSource(const AudioSource& other);

    // Registers with the sound system.
    void created() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    std::vector<AudioVoice> voices_;  // the main voice first, then one-shots in start order
};

}  // namespace platform
