#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Listenings.hpp"

namespace platform {
struct AudioClip;
class AudioSource;
}  // namespace platform

namespace plumtrel {

// Plays every sound of the game by name: the play and finish music loops that cross-fade, the
// ambient loop and the short effects. Remembers the mute choice in the "Mute" setting and
// survives scene changes.
class AudioManagerScript : public platform::Behaviour<AudioManagerScript> {
  public:
    // One playable sound.
    struct oneSound {
        std::string soundTitle;                          // the name it is played by
        platform::AudioSource* soundSource = nullptr;    // its player; muting fades its volume
        const platform::AudioClip* soundClip = nullptr;  // the clip of one-shot effects
        float soundVol = 1.0f;                           // normal volume, 0..1
    };

    static AudioManagerScript* instance;  // the game's one sound player

    std::vector<oneSound> allSounds;  // the sound table; the first entry is the mute reference
    bool muted = false;               // every sound but the mute toggle is silenced
    bool showingSettings = false;     // the settings screen is open

    // Scene start.
    void playBGM();
    void playWind();
    void playWinsong();
    void switchSongs(bool winning);
    // Mutes or unmutes; unmuting also starts the loops a muted start left off.
    void toggleMute();
    // Takes the mute choice from the settings again after the progress has been deleted,
    // which this component survives: a missing "Mute" is sound on, with the loops playing.
    void readMuteSetting();

    // Effects.
    void playCorrect();
    void playIncorrect();
    void playClick();
    void playFlap();
    void playWin();
    void playStar(int starNumber);
    void playShuffle();      // a fresh hand is dealt
    void playBeep(bool go);  // the countdown: "READY" beeps, "GO!" (go) beeps higher
    void playTick();         // each second the clock counts under ten
    void playFanfare();      // a level is complete

    // Engine hooks.
    void created() override;
    void start() override;
    void onDestroy() override;

  private:
    // The sound's level when the sound is on: its soundVol, or 0 for the music loop that the
    // current music leaves silent.
    float restingVolume(const oneSound& sound) const;
    // The mute button's new level: the complement of the first source's volume measured
    // against its own resting level, so that a first sound whose normal volume is below 1
    // toggles exactly between 1 (on) and 0 (off) too. A first sound resting at 0 (the
    // silent music loop) tells nothing, so the mute choice itself is toggled.
    float toggledVolume() const;
    void startLoop(std::string_view title, bool silent);  // every entry of that name plays
    void startSilentLoops();  // unmuted: the music and ambient loops not playing start
    // "Mute" to muted and the sources' levels; a missing key fades every sound in.
    void applyMuteSetting();
    void playEffect(std::string_view title, bool randomPitch);  // one shot of every entry
    void listenToTheBoard();  // the board's sounds, for the game's one sound player

    platform::Listenings heard;  // the board's events this sound player answers

    bool finishMusic = false;  // the last switchSongs asked for the finish music
};

}  // namespace plumtrel
