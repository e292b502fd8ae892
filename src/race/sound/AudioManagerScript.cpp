#include "race/sound/AudioManagerScript.hpp"

#include <algorithm>  // Required for: std::clamp
#include <array>

#include "board/BoardEvents.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Covers.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Singleton.hpp"
#include "platform/io/Device.hpp"
#include "platform/io/Random.hpp"
#include "platform/io/Settings.hpp"
#include "platform/tween/Tweens.hpp"
#include "race/sound/SoundSources.hpp"

namespace plumtrel {

AudioManagerScript* AudioManagerScript::instance = nullptr;

namespace {

constexpr const char* kMuteKey = "Mute";
constexpr float kMuteFade = 0.25f;  // seconds of the mute button's fade
constexpr float kSongFade = 1.0f;   // seconds of the music cross-fade

void fadeVolume(platform::Engine& engine, platform::AudioSource& source, float to, float seconds) {
    // The source's object is the target, so the fade ends with the source. A fade still
    // running on the source is stopped first: the mute fade is shorter than the music's
    // cross-fade, which would otherwise go on writing after the mute has landed. The
    // source's object holds the source alone, so nothing else of it is tweened.
    engine.tweens().stopTarget(&source.object());
    engine.tweens().value(
        &source.object(), [&source] { return source.volume; }, to, seconds,
        [&source](float v) { source.volume = v; });
}

}  // namespace

// ---- Scene start ---------------------------------------------------------------------------

void AudioManagerScript::playBGM() {
    startLoop("song", false);
}

void AudioManagerScript::playWind() {
    startLoop("ambient", false);
}

void AudioManagerScript::playWinsong() {
    startLoop("winsong", true);
}

void AudioManagerScript::switchSongs(bool winning) {
    finishMusic = winning;  // remembered while muted too, for the levels of the next unmute
    if (muted)
        return;
    for (const oneSound& sound : allSounds) {
        if (sound.soundSource == nullptr)
            continue;
        if (sound.soundTitle == "song" || sound.soundTitle == "winsong") {
            fadeVolume(engine(), *sound.soundSource, restingVolume(sound), kSongFade);
        }
    }
}

void AudioManagerScript::toggleMute() {
    if (allSounds.empty() || allSounds.front().soundSource == nullptr)
        return;
    const float v = toggledVolume();
    // Each sound returns to its own level rather than to v itself, so that unmuting does not
    // bring the silent one of the two music loops in at full volume.
    for (const oneSound& sound : allSounds) {
        if (sound.soundSource != nullptr) {
            fadeVolume(engine(), *sound.soundSource, v * restingVolume(sound), kMuteFade);
        }
    }
    engine().settings().setFloat(kMuteKey, v);
    muted = v <= 0.0f;
    startSilentLoops();
}

// ---- Effects -------------------------------------------------------------------------------

// The phone buzzes with the word's sound, and like it stays quiet when the game is muted.
void AudioManagerScript::playCorrect() {
    playEffect("correct", false);
    if (!muted)
        engine().device().vibrate(platform::Buzz::accepted);
}

void AudioManagerScript::playIncorrect() {
    playEffect("incorrect", false);
    if (!muted)
        engine().device().vibrate(platform::Buzz::refused);
}

void AudioManagerScript::playClick() {
    playEffect("click", true);
}

void AudioManagerScript::playFlap() {
    playEffect("flap", false);
}

void AudioManagerScript::playWin() {
    playEffect("win", false);
}

void AudioManagerScript::playShuffle() {
    playEffect("shuffle", false);
}

void AudioManagerScript::playBeep(bool go) {
    playEffect(go ? "go" : "beep", false);
}

void AudioManagerScript::playTick() {
    playEffect("tick", false);
}

void AudioManagerScript::playFanfare() {
    playEffect("fanfare", false);
}

void AudioManagerScript::playStar(int starNumber) {
    static constexpr std::array<const char*, 3> kStars{"star1", "star2", "star3"};
    if (starNumber < 0 || starNumber >= static_cast<int>(kStars.size()))
        return;
    playEffect(kStars[static_cast<std::size_t>(starNumber)], false);
}

// ---- Engine hooks --------------------------------------------------------------------------

void AudioManagerScript::created() {
    engine().time().setTargetFrameRate(60);
    engine().input().setMultiTouch(false);
    platform::claimInstance(instance, *this);
    if (instance != this)
        return;
    if (object().parent() == nullptr)
        engine().keepAcrossScenes(object());
    // Every scene builds a sound manager, and the first one stays for the whole game: it
    // makes the sound table itself, once, so that the scenes after it play through it too.
    if (allSounds.empty())
        addSoundSources(engine(), *this);
    // The buttons of the ads and the dialog over the game click as the game's own do.
    engine().covers().pressSound = [this] { playClick(); };
    listenToTheBoard();
}

void AudioManagerScript::listenToTheBoard() {
    platform::EventHub& hub = engine().events();
    heard.listen<TilePopped>(hub, TilePopped::soundOrder,
                             [this](const TilePopped&) { playClick(); });
    heard.listen<WordChecked>(hub, WordChecked::soundOrder, [this](const WordChecked& e) {
        if (e.valid) {
            playCorrect();
        } else {
            playIncorrect();
        }
    });
    heard.listen<TutorialWordAccepted>(hub, TutorialWordAccepted::soundOrder,
                                       [this](const TutorialWordAccepted&) { playCorrect(); });
    heard.listen<TutorialWordRefused>(hub, TutorialWordRefused::soundOrder,
                                      [this](const TutorialWordRefused&) { playIncorrect(); });
    heard.listen<HandShuffled>(hub, HandShuffled::soundOrder,
                               [this](const HandShuffled&) { playShuffle(); });
    heard.listen<MenuAsked>(hub, MenuAsked::soundOrder,
                            [this](const MenuAsked&) { showingSettings = false; });
}

void AudioManagerScript::start() {
    applyMuteSetting();
    playBGM();
    playWind();
    playWinsong();
    switchSongs(false);
}

void AudioManagerScript::readMuteSetting() {
    applyMuteSetting();
    startSilentLoops();
}

void AudioManagerScript::applyMuteSetting() {
    platform::Settings& settings = engine().settings();
    if (settings.has(kMuteKey)) {
        const float stored = settings.getFloat(kMuteKey, 1.0f);
        muted = stored <= 0.0f;
        // The sources take the stored level at once, so that the mute button, which reads
        // the first source, turns the sound back on with its first press.
        for (const oneSound& sound : allSounds) {
            if (sound.soundSource != nullptr)
                sound.soundSource->volume = stored * restingVolume(sound);
        }
    } else {
        // Sound on: each source fades in to its own level (a fade of every source to full
        // volume would leave the ambient loop at full volume after it has been started).
        for (const oneSound& sound : allSounds) {
            if (sound.soundSource != nullptr) {
                fadeVolume(engine(), *sound.soundSource, restingVolume(sound), kMuteFade);
            }
        }
        muted = false;
    }
}

void AudioManagerScript::onDestroy() {
    if (instance == this)
        engine().covers().pressSound = nullptr;
    heard.stopAll();
    platform::releaseInstance(instance, *this);
}

// ---- Helpers -------------------------------------------------------------------------------

float AudioManagerScript::toggledVolume() const {
    const oneSound& reference = allSounds.front();
    const float resting = restingVolume(reference);
    if (resting <= 0.0f)
        return muted ? 1.0f : 0.0f;
    const float level = reference.soundSource->volume / resting;
    return std::clamp(1.0f - level, 0.0f, 1.0f);
}

float AudioManagerScript::restingVolume(const oneSound& sound) const {
    if (sound.soundTitle == "song")
        return finishMusic ? 0.0f : sound.soundVol;
    if (sound.soundTitle == "winsong")
        return finishMusic ? sound.soundVol : 0.0f;
    return sound.soundVol;
}

void AudioManagerScript::startLoop(std::string_view title, bool silent) {
    if (muted)
        return;
    for (const oneSound& sound : allSounds) {
        if (sound.soundTitle != title || sound.soundSource == nullptr)
            continue;
        sound.soundSource->volume = silent ? 0.0f : sound.soundVol;
        sound.soundSource->play();
    }
}

void AudioManagerScript::startSilentLoops() {
    if (muted)
        return;
    for (const oneSound& sound : allSounds) {
        const bool loop = sound.soundTitle == "song" || sound.soundTitle == "winsong" ||
                          sound.soundTitle == "ambient";
        if (!loop || sound.soundSource == nullptr || sound.soundSource->isPlaying())
            continue;
        sound.soundSource->play();  // at its current volume: the running fade brings it up
    }
}

void AudioManagerScript::playEffect(std::string_view title, bool randomPitch) {
    if (muted)
        return;
    for (const oneSound& sound : allSounds) {
        if (sound.soundTitle != title || sound.soundSource == nullptr)
            continue;
        sound.soundSource->volume = sound.soundVol;
        if (randomPitch)
            sound.soundSource->pitch = engine().random().range(0.85f, 1.15f);
        if (sound.soundClip != nullptr)
            sound.soundSource->playOneShot(*sound.soundClip);
    }
}

}  // namespace plumtrel
