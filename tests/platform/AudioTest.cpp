#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/TempFolder.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "support/Harness.hpp"

namespace {

using platform::AudioClip;
using platform::AudioSource;
using testing_support::TempFolder;

constexpr double kFrame = 1.0 / 60.0;

class Audio : public ::testing::Test {
  protected:
    TempFolder temp;
    platform::Engine engine{platform::headlessConfig(0, temp.path())};
    platform::Audio& audio = engine.audio();

    // Half a second at 1000 samples per second: a ramp from 0 to 0.998.
    const AudioClip& flap = audio.addClip(ramp("flap", 1000, 500));

    static AudioClip ramp(std::string name, int rate, int count) {
        AudioClip clip{std::move(name), rate, {}};
        for (int i = 0; i < count; ++i)
            clip.samples.push_back(i / 500.0f);
        return clip;
    }
    AudioSource& makeSource() {
        AudioSource& source = engine.create("sound").add<AudioSource>();
        engine.flushCreated();  // registered with the sound system before the first frame
        return source;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.tick(kFrame);
    }
    std::vector<float> mix(int frames, int rate, double fromSeconds = 0.0) const {
        std::vector<float> out(frames, 123.0f);
        audio.mix(out.data(), frames, rate, fromSeconds);
        return out;
    }
};

TEST_F(Audio, AOneShotEndsAfterItsClipAtThePitchAndOnEngineTime) {
    struct Case {
        float pitch;
        int framesToEnd;  // of a half-second clip
    };
    for (const Case& c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = makeSource();
        source.pitch = c.pitch;
        engine.time().setTimeScale(0.0);  // an advertisement covers the game
        source.playOneShot(flap);

        frames(c.framesToEnd - 1);
        EXPECT_TRUE(source.isPlaying());
        frames(1);
        EXPECT_FALSE(source.isPlaying());
        engine.destroy(source.object());
        frames(1);
    }
}

TEST_F(Audio, TheMainClipLoopsOrStopsAndOneShotsPlayOverIt) {
    AudioSource& music = makeSource();
    music.clip = &flap;
    music.loop = true;
    music.play();
    frames(45);
    ASSERT_EQ(music.voices().size(), 1u);
    EXPECT_NEAR(music.voices()[0].position, 0.25, 1e-9);

    music.playOneShot(flap);
    music.loop = false;
    frames(15);  // the main clip reaches its end, the one-shot is half-way
    ASSERT_EQ(music.voices().size(), 1u);
    EXPECT_TRUE(music.voices()[0].oneShot);

    music.play();  // restarts the main clip from its beginning, the one-shot goes on
    ASSERT_EQ(music.voices().size(), 2u);
    EXPECT_FALSE(music.voices()[0].oneShot);
    EXPECT_EQ(music.voices()[0].position, 0.0);
    music.stop();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(Audio, MixScalesByVolumeAndResamples) {
    struct Case {
        float volume;
        float pitch;
        int outputRate;
        std::vector<float> expected;  // the first four mixed samples of the ramp
        double fromSeconds = 0.0;     // of engine time past the voice's position
    };
    const Case cases[] = {
        {0.5f, 1.0f, 1000, {0.0f, 0.001f, 0.002f, 0.003f}},  // half the samples
        {1.0f, 2.0f, 1000, {0.0f, 0.004f, 0.008f, 0.012f}},  // every other sample
        {1.0f, 1.0f, 2000, {0.0f, 0.001f, 0.002f, 0.003f}},  // midpoints between samples
        {2.0f, 1.0f, 1000, {0.0f, 0.002f, 0.004f, 0.006f}},  // volume capped at 1
        // half an output sample later at twice the pitch: from the clip's second sample
        {1.0f, 2.0f, 1000, {0.002f, 0.006f, 0.010f, 0.014f}, 0.0005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outputRate);
        AudioSource& source = makeSource();
        source.volume = c.volume;
        source.pitch = c.pitch;
        source.clip = &flap;
        source.play();

        const std::vector<float> out = mix(4, c.outputRate, c.fromSeconds);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-6f) << i;
        engine.destroy(source.object());
        frames(1);
    }
}

TEST_F(Audio, MixSumsVoicesClipsAndEndsInSilence) {
    const AudioClip& loud = audio.addClip(AudioClip{"loud", 1000, {0.8f, 0.8f}});
    AudioSource& source = makeSource();
    source.playOneShot(loud);
    source.playOneShot(loud, 0.5f);
    const std::vector<float> out = mix(4, 1000);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], 1.0f);
    EXPECT_EQ(out[2], 0.0f) << "past the end of a one-shot";
    EXPECT_EQ(out[3], 0.0f);

    source.object().setActive(false);
    EXPECT_EQ(mix(4, 1000), std::vector<float>(4, 0.0f)) << "a deactivated source is silent";
}

TEST_F(Audio, ADestroyedSourceLeavesTheMixer) {
    AudioSource& source = makeSource();
    source.clip = &flap;
    source.loop = true;
    source.play();
    ASSERT_EQ(audio.sources().size(), 1u);

    engine.destroy(source.object());
    frames(1);
    EXPECT_TRUE(audio.sources().empty());
    EXPECT_EQ(mix(4, 1000), std::vector<float>(4, 0.0f));
}

// Notes, at each pump, the frame's time and where the first voice of the first source stands.
class RecordingBackend : public platform::AudioBackend {
  public:
    struct Pump {
        double frameSeconds;
        double position;  // of the first voice; -1 when the source is silent
    };
    std::vector<Pump> pumps;  // one a frame

    void pump(platform::Audio& audio, double frameSeconds) override {
        const auto& voices = audio.sources().front()->voices();
        pumps.push_back({frameSeconds, voices.empty() ? -1.0 : voices.front().position});
    }
};

TEST_F(Audio, TheBackendMixesEachFrameOfEngineTimeBeforeTheVoicesAdvance) {
    auto backend = std::make_unique<RecordingBackend>();
    const RecordingBackend& recorder = *backend;
    audio.setBackend(std::move(backend));
    AudioSource& source = makeSource();
    engine.time().setTimeScale(0.0);  // sound goes on while game time stands
    source.playOneShot(flap);

    frames(30);  // the half-second clip
    ASSERT_EQ(recorder.pumps.size(), 30u);
    EXPECT_EQ(recorder.pumps[0].frameSeconds, kFrame);
    EXPECT_EQ(recorder.pumps[0].position, 0.0) << "heard from its first sample";
    EXPECT_NEAR(recorder.pumps[29].position, 29 * kFrame, 1e-9) << "and through its last frame";
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, ClipsAreFoundByNameAndReplacedInPlace) {
    EXPECT_EQ(audio.clip("flap"), &flap);
    EXPECT_EQ(audio.clip("missing"), nullptr);

    audio.addClip(AudioClip{"flap", 8000, {0.25f}});
    EXPECT_EQ(audio.clip("flap"), &flap);
    EXPECT_EQ(flap.sampleRate, 8000);
    EXPECT_DOUBLE_EQ(flap.seconds(), 1.0 / 8000.0);
}

TEST_F(Audio, ACopiedSourceHasTheSettingsButStartsSilent) {
    AudioSource& original = makeSource();
    original.clip = &flap;
    original.volume = 0.3f;
    original.loop = true;
    original.play();

    auto& copy = *engine.instantiate(original.object()).get<AudioSource>();
    EXPECT_EQ(copy.clip, &flap);
    EXPECT_EQ(copy.volume, 0.3f);
    EXPECT_TRUE(copy.loop);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(audio.sources().size(), 2u);
}

}  // namespace
