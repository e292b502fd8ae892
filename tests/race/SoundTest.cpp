/*
 * Drives the sound manager inside a headless race and reads the results from its sources: volume
 * for fades and muting, voices for what was started. Time moves only when the harness runs frames,
 * so a test starts a fade, lets its time pass and then compares levels. The manager is reached
 * through its static instance, and the mute choice through the engine's settings, which a second
 * race in the same folder reads again. The last test leaves the scene aside and loads sound tables
 * from files, both damaged and shipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "RaceScene.hpp"
#include "platform/TempFolder.hpp"
#include "platform/core/Input.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "platform/io/Settings.hpp"
#include "race/sound/SoundTuning.hpp"
#include "support/RecordingDevice.hpp"

namespace {

using namespace race_test;

// The sounds of a race scene by name.
class Sounds {
  public:
    // The sound manager outlives the race scene: the one that stays is the game's.
    explicit Sounds(RaceScene&) {}

    // Looked up at each call instead of being kept, and dereferenced without a check, so a race
    // scene must have been built first.
    AudioManagerScript& audio() { return *AudioManagerScript::instance; }
    // Titles are compared exactly and the first match wins. A mistyped title throws, which fails
    // the test at once instead of handing back a reference to nothing.
    const AudioManagerScript::oneSound& entry(std::string_view title) {
        for (const auto& sound : audio().allSounds) {
            if (sound.soundTitle == title)
                return sound;
        }
        throw std::runtime_error("no such sound");
    }
    // This is the source's volume at the moment, which fades and muting move; the level a sound
    // should have when heard is soundVol in its entry.
    float volume(std::string_view title) { return entry(title).soundSource->volume; }
    // Whether the sound's own clip (not a one-shot) is playing: the loops.
    bool looping(std::string_view title) {
        // Only the oldest voice is examined. That is enough for the loops, whose own clip is
        // started before any one-shot could join it; a source with no voices counts as not
        // looping.
        const auto& voices = entry(title).soundSource->voices();
        return !voices.empty() && !voices.front().oneShot;
    }
};

TEST(Sound, FirstLaunchFadesEverySoundInAndStartsTheLoops) {
    RaceScene race;
    Sounds sounds(race);
    EXPECT_FALSE(sounds.audio().muted);
    EXPECT_TRUE(sounds.looping("song"));
    EXPECT_TRUE(sounds.looping("winsong"));
    EXPECT_TRUE(sounds.looping("ambient"));
    // The fade-in is over after 1.1 s, so the exact levels can be compared. The finish music is
    // already running by then, but at volume 0, ready for a cross-fade.
    race.harness.seconds(1.1);
    EXPECT_FLOAT_EQ(sounds.volume("click"), 1.0f);  // the mute reference stands at 1
    EXPECT_FLOAT_EQ(sounds.volume("song"), 0.6f);
    EXPECT_FLOAT_EQ(sounds.volume("winsong"), 0.0f);
    EXPECT_FLOAT_EQ(sounds.volume("ambient"), 0.35f);
    EXPECT_FALSE(race.engine().settings().has("Mute"));  // only the mute button writes it
    EXPECT_EQ(race.engine().time().targetFrameRate(), 60);
    EXPECT_FALSE(race.engine().input().multiTouch());
}

TEST(Sound, MusicCrossFadesBetweenPlayAndFinish) {
    RaceScene race;
    Sounds sounds(race);
    race.harness.seconds(1.1);
    sounds.audio().switchSongs(true);
    // Halfway through the change both songs must be audible; a hard switch would leave one of them
    // at 0 here. The further 0.6 s bring the total to 1.1 s, past the end of the fade.
    race.harness.seconds(0.5);
    EXPECT_GT(sounds.volume("song"), 0.0f);
    EXPECT_GT(sounds.volume("winsong"), 0.0f);
    race.harness.seconds(0.6);
    EXPECT_FLOAT_EQ(sounds.volume("song"), 0.0f);
    EXPECT_FLOAT_EQ(sounds.volume("winsong"), 0.6f);
    sounds.audio().switchSongs(false);
    race.harness.seconds(1.1);
    EXPECT_FLOAT_EQ(sounds.volume("song"), 0.6f);
    EXPECT_FLOAT_EQ(sounds.volume("winsong"), 0.0f);
}

TEST(Sound, EffectsPlayByNameOverWhatTheSourcePlays) {
    RaceScene race;
    Sounds sounds(race);
    AudioManagerScript& audio = sounds.audio();
    audio.playCorrect();
    audio.playIncorrect();
    audio.playFlap();
    audio.playWin();
    audio.playCorrect();
    // Playing a sound again adds a voice beside the first instead of restarting it. The count is
    // dependable because the scene's clips last 6000 / 100 = 60 s, so none ends during the test.
    EXPECT_EQ(race.voices("correct"), 2u);
    EXPECT_EQ(race.voices("incorrect"), 1u);
    EXPECT_EQ(race.voices("flap"), 1u);
    EXPECT_EQ(race.voices("win"), 1u);
    // Hardly any time has passed since the scene started, yet the source already stands at its own
    // level: an effect does not wait for the opening fade.
    EXPECT_FLOAT_EQ(sounds.volume("correct"), 0.8f);

    // Five calls leave three voices, one for each star sound. Numbers outside the range are
    // ignored; clamping them to the nearest star would give some source a second voice.
    for (int star : {-1, 0, 1, 2, 3})
        audio.playStar(star);
    EXPECT_EQ(race.voices("star1"), 1u);
    EXPECT_EQ(race.voices("star2"), 1u);
    EXPECT_EQ(race.voices("star3"), 1u);
}

// The phone buzzes with a word's sound: once for a word taken, twice for one refused, and not at
// all while the game is muted, like the sound itself.
TEST(Sound, WordsBuzzThePhoneWithTheirSoundUnlessMuted) {
    using platform::Buzz;
    RaceScene race;
    Sounds sounds(race);
    testing_support::RecordingDevice::Log phone;
    testing_support::RecordingDevice::installInto(race.engine(), phone);
    race.harness.seconds(1.1);
    sounds.audio().playCorrect();
    sounds.audio().playIncorrect();
    sounds.audio().playClick();
    // The exact list also shows that the click between the words and the muting left no buzz.
    EXPECT_EQ(phone.buzzes, (std::vector<Buzz>{Buzz::accepted, Buzz::refused}));
    sounds.audio().toggleMute();
    sounds.audio().playCorrect();
    sounds.audio().playIncorrect();
    EXPECT_EQ(phone.buzzes.size(), 2u);
    race.harness.seconds(0.3);  // past the mute button's fade
    sounds.audio().toggleMute();
    sounds.audio().playIncorrect();
    EXPECT_EQ(phone.buzzes, (std::vector<Buzz>{Buzz::accepted, Buzz::refused, Buzz::refused}));
}

TEST(Sound, ClickVariesItsPitch) {
    RaceScene race;
    Sounds sounds(race);
    std::set<float> pitches;
    for (int press = 0; press < 20; ++press) {
        sounds.audio().playClick();
        const float pitch = sounds.entry("click").soundSource->pitch;
        EXPECT_GE(pitch, 0.85f);
        EXPECT_LE(pitch, 1.15f);
        pitches.insert(pitch);
    }
    // A set drops repeats, so its size counts distinct pitches. More than 10 out of 20 shows real
    // variation while leaving room for chance matches.
    EXPECT_GT(pitches.size(), 10u);
    EXPECT_EQ(race.voices("click"), 20u);
}

TEST(Sound, MuteIsRememberedAndAMutedStartStartsNoLoop) {
    testing_support::TempFolder folder;
    {
        // The folder holds the settings, so both races must be given the same one. The inner scope
        // ends the first race before the second opens the folder.
        RaceScene race(twoWorlds(), 1, folder.path());
        Sounds sounds(race);
        race.harness.seconds(1.1);
        sounds.audio().toggleMute();
        EXPECT_TRUE(sounds.audio().muted);
        // The stored value is the reverse of the key's name: 0 means muted and 1 means sound on.
        // The default of -1 is neither, so a key that was never written fails the check too.
        EXPECT_FLOAT_EQ(race.engine().settings().getFloat("Mute", -1.0f), 0.0f);
        race.harness.seconds(0.3);
        // The loops are silenced by volume, not stopped, and the fade of the mute button is over
        // after 0.3 s.
        for (const auto& sound : sounds.audio().allSounds) {
            EXPECT_FLOAT_EQ(sound.soundSource->volume, 0.0f) << sound.soundTitle;
        }
        sounds.audio().playCorrect();  // muted: nothing plays
        EXPECT_EQ(race.voices("correct"), 0u);
    }
    RaceScene restarted(twoWorlds(), 1, folder.path());
    Sounds sounds(restarted);
    EXPECT_TRUE(sounds.audio().muted);
    for (const char* loop : {"song", "winsong", "ambient"})
        EXPECT_FALSE(sounds.looping(loop));
    sounds.audio().playWin();
    EXPECT_EQ(restarted.voices("win"), 0u);

    // One press turns the sound back on: the effects return and the loops a muted start left
    // off play, each fading in to its own level (the finish music stays silent).
    sounds.audio().toggleMute();
    EXPECT_FALSE(sounds.audio().muted);
    EXPECT_FLOAT_EQ(restarted.engine().settings().getFloat("Mute", -1.0f), 1.0f);
    sounds.audio().playWin();
    EXPECT_EQ(restarted.voices("win"), 1u);
    for (const char* loop : {"song", "winsong", "ambient"})
        EXPECT_TRUE(sounds.looping(loop)) << loop;
    restarted.harness.seconds(0.3);
    for (const auto& sound : sounds.audio().allSounds) {
        // The finish music has a level of its own in the table but rests at 0 while the play music
        // is on, so comparing it with soundVol would be wrong.
        const float level = sound.soundTitle == "winsong" ? 0.0f : sound.soundVol;
        EXPECT_FLOAT_EQ(sound.soundSource->volume, level) << sound.soundTitle;
    }
}

TEST(Sound, UnmutingBringsEachSoundBackToItsOwnLevel) {
    RaceScene race;
    Sounds sounds(race);
    race.harness.seconds(1.1);
    sounds.audio().toggleMute();
    race.harness.seconds(0.3);
    sounds.audio().toggleMute();
    race.harness.seconds(0.3);
    EXPECT_FALSE(sounds.audio().muted);
    EXPECT_FLOAT_EQ(sounds.volume("click"), 1.0f);
    EXPECT_FLOAT_EQ(sounds.volume("song"), 0.6f);
    EXPECT_FLOAT_EQ(sounds.volume("winsong"), 0.0f);  // not both music loops at once
    EXPECT_FLOAT_EQ(sounds.volume("ambient"), 0.35f);
    EXPECT_TRUE(sounds.looping("song"));
}

TEST(Sound, MuteTogglesExactlyWhenTheFirstSoundIsQuieterThanFull) {
    RaceScene race;
    Sounds sounds(race);
    AudioManagerScript& audio = sounds.audio();
    race.harness.seconds(1.1);
    // Changed only after the opening fade has finished, so that the fade cannot overwrite it. The
    // first entry matters because its source is the reference for the mute button.
    audio.allSounds.front().soundVol = 0.6f;  // a table whose first entry plays at 0.6
    audio.playClick();                        // which puts the first source at 0.6
    ASSERT_FLOAT_EQ(sounds.volume("click"), 0.6f);
    // Each value serves as the stored setting and as a factor for the levels: after the first
    // press 0.6 * 0 = 0, after the second 0.6 * 1 = 0.6. A first sound below full volume must not
    // make a press count as the wrong direction.
    const float stored[] = {0.0f, 1.0f, 0.0f};  // mute, unmute, mute again
    for (const float expected : stored) {
        audio.toggleMute();
        race.harness.seconds(0.3);
        EXPECT_EQ(audio.muted, expected == 0.0f);
        EXPECT_FLOAT_EQ(race.engine().settings().getFloat("Mute", -1.0f), expected);
        EXPECT_FLOAT_EQ(sounds.volume("click"), 0.6f * expected);
        EXPECT_FLOAT_EQ(sounds.volume("song"), 0.6f * expected);
        EXPECT_FLOAT_EQ(sounds.volume("winsong"), 0.0f);
    }
}

TEST(Sound, MuteTogglesByTheChoiceWhenTheFirstSoundRestsSilent) {
    RaceScene race;
    Sounds sounds(race);
    AudioManagerScript& audio = sounds.audio();
    // Moves the third entry to the front and the first two to the end. The order of the table
    // carries meaning, and the ASSERT below stops the test if the winsong entry is no longer
    // third.
    std::rotate(audio.allSounds.begin(), audio.allSounds.begin() + 2, audio.allSounds.end());
    ASSERT_EQ(audio.allSounds.front().soundTitle, "winsong");  // silent with the play music
    race.harness.seconds(1.1);
    // The first source now stands at 0 whether or not the game is muted, so its volume cannot tell
    // the two apart. The presses must alternate all the same, which takes the remembered choice.
    for (const bool muted : {true, false, true}) {
        audio.toggleMute();
        race.harness.seconds(0.3);
        EXPECT_EQ(audio.muted, muted);
        EXPECT_FLOAT_EQ(sounds.volume("song"), muted ? 0.0f : 0.6f);
    }
}

TEST(Sound, MutingDuringTheMusicCrossFadeSilencesTheMusic) {
    RaceScene race;
    Sounds sounds(race);
    race.harness.seconds(1.1);
    sounds.audio().switchSongs(true);
    // Mutes 0.1 s into a cross-fade that takes far longer, then waits 2 s, past the end of both
    // fades. If the cross-fade kept running after the press, it would bring the finish music back
    // up to 0.6.
    race.harness.seconds(0.1);
    sounds.audio().toggleMute();
    race.harness.seconds(2.0);
    for (const auto& sound : sounds.audio().allSounds) {
        EXPECT_FLOAT_EQ(sound.soundSource->volume, 0.0f) << sound.soundTitle;
    }
}

TEST(Sound, SurvivesTheSceneAndASecondManagerGivesWay) {
    RaceScene race;
    AudioManagerScript* first = AudioManagerScript::instance;
    ASSERT_NE(first, nullptr);  // the course's own, the scene's first
    // The new scene brings a manager of its own, as entering a scene again would; it has to remove
    // itself and leave the first as the instance.
    race.engine().scenes().add("next", [&](platform::Scene&) {
        race.engine().create("AudioManager").add<AudioManagerScript>();
    });
    race.engine().scenes().load("next", platform::LoadMode::Single);
    // The load is requested, not done on the spot as with loadNow, so frames must run before the
    // new scene and the removal of its manager can be seen.
    race.harness.frames(2);
    EXPECT_EQ(AudioManagerScript::instance, first);
    EXPECT_EQ(first->object().scene(), &race.engine().scenes().persistent());
    int managers = 0;
    // Counts whole objects by name, so a second manager that dropped its component but left its
    // object behind would be noticed.
    for (platform::Object* root : race.engine().roots()) {
        if (root->name() == "AudioManager")
            ++managers;
    }
    EXPECT_EQ(managers, 1);
    first->playFlap();
    // Voices are looked up through the static instance and not through the course, whose scene has
    // been replaced by now.
    EXPECT_EQ(race.voices("flap"), 1u);
}

TEST(Sound, DamagedSoundTableFallsBackToTheBuiltInSounds) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "tuning");
    // The title is a number where text is expected. The stream is a temporary that closes at the
    // end of this statement, so the file is complete before it is loaded.
    std::ofstream(folder.path() / "tuning" / "sounds.json") << "{\"sounds\": [{\"title\": 3}]}";
    platform::Log log(false);
    const SoundTuning table = SoundTuning::load(platform::Resources(folder.path()), log);
    EXPECT_EQ(table.sounds.size(), 16u);
    EXPECT_EQ(table.sounds.front().title, "click");
    EXPECT_TRUE(log.contains("sound tuning missing or damaged, using the built-in sounds"));

    // A damaged first entry is not replaced by the next sound, which the mute button would
    // then read; a damaged later entry is skipped.
    struct Case {
        const char* sounds;
        std::vector<std::string> titles;
        const char* logged;
    };
    // In the first case the volume of 7 spoils the first entry and the whole file is dropped; the
    // third title proves it, as the file lists only two sounds. In the second case the entry
    // without a title is left out and its neighbours stay, in order.
    const Case cases[] = {
        {R"([{"title": "click", "volume": 7}, {"title": "song", "volume": 0.6}])",
         {"click", "song", "winsong"},  // the built-in table begins so
         "sound tuning missing or damaged, using the built-in sounds"},
        {R"([{"title": "click", "volume": 0.5}, {"volume": 1}, {"title": "song", "volume": 0.6}])",
         {"click", "song"},
         "damaged entries in the sound tuning, skipped"},
    };
    for (const Case& c : cases) {
        std::ofstream(folder.path() / "tuning" / "sounds.json")
            << "{\"sounds\": " << c.sounds << "}";
        platform::Log caseLog(false);
        const SoundTuning loaded = SoundTuning::load(platform::Resources(folder.path()), caseLog);
        // Guards the indexing below. It asks for at least as many sounds, not equally many,
        // because the built-in table goes on after the titles listed.
        ASSERT_GE(loaded.sounds.size(), c.titles.size()) << c.sounds;
        for (std::size_t i = 0; i < c.titles.size(); ++i)
            EXPECT_EQ(loaded.sounds[i].title, c.titles[i]) << c.sounds;
        EXPECT_TRUE(caseLog.contains(c.logged)) << c.sounds;
    }

    platform::Log shippedLog(false);
    const SoundTuning shipped =
        SoundTuning::load(platform::Resources(platform::Resources::defaultRoot()), shippedLog);
    // An empty log is what shows that the shipped file was really read: the built-in table also
    // has 16 sounds, so the count alone could not tell them apart.
    EXPECT_TRUE(shippedLog.lines().empty());
    ASSERT_EQ(shipped.sounds.size(), 16u);
    EXPECT_FLOAT_EQ(shipped.sounds.front().volume, 1.0f);  // the mute reference toggles exactly
}

}  // namespace
