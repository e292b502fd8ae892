// Clips made in the background: the worker thread, and how sources treat a clip whose
// samples are still to come. Every test waits for the worker where it needs its result, so
// none depends on how fast the thread runs.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/TempFolder.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/ClipWorker.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "support/Harness.hpp"

namespace {

using platform::AudioClip;
using testing_support::TempFolder;

constexpr double kFrame = 1.0 / 60.0;

// A recipe of `count` samples of 0.5 that notes the thread it ran on.
std::function<AudioClip()> recipe(std::thread::id& ranOn, int count = 100) {
    return [&ranOn, count] {
        ranOn = std::this_thread::get_id();
        return AudioClip{"", 1000, std::vector<float>(count, 0.5f)};
    };
}

// A recipe that is made only once the test releases it.
std::function<AudioClip()> heldRecipe(std::shared_future<void> release) {
    return [release] {
        release.wait();
        return AudioClip{"", 1000, std::vector<float>(100, 0.5f)};
    };
}

TEST(ClipWorker, MakesTheRecipesInOrderOnItsOwnThread) {
    std::thread::id a, b;
    platform::ClipWorker worker;
    worker.add("a", recipe(a));
    worker.add("b", recipe(b));
    worker.waitUntilIdle();
    const std::vector<AudioClip> made = worker.takeFinished();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].name, "a");
    EXPECT_EQ(made[1].name, "b");
    EXPECT_NE(a, std::this_thread::get_id());
    EXPECT_TRUE(worker.takeFinished().empty());
}

TEST(ClipWorker, FinishNowMakesAQueuedClipHereAndWaitsForTheOneBeingMade) {
    std::promise<void> release;
    std::thread::id queued;
    platform::ClipWorker worker;
    worker.add("held", heldRecipe(release.get_future().share()));
    worker.add("queued", recipe(queued));
    auto now = worker.finishNow("queued");  // the worker is still held on the first
    ASSERT_TRUE(now);
    EXPECT_EQ(now->name, "queued");
    EXPECT_EQ(queued, std::this_thread::get_id());
    release.set_value();
    auto waited = worker.finishNow("held");
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited->samples.size(), 100u);
    EXPECT_FALSE(worker.finishNow("held"));  // taken already
    EXPECT_FALSE(worker.finishNow("never queued"));
    EXPECT_TRUE(worker.takeFinished().empty());
}

class BackgroundClips : public ::testing::Test {
  protected:
    TempFolder temp;
    platform::Engine engine{platform::headlessConfig(0, temp.path())};
    platform::Audio& audio = engine.audio();
    std::promise<void> release;

    void SetUp() override { audio.makeClipsInBackground(); }
    void TearDown() override { release.set_value(); }

    platform::AudioSource& makeSource(const AudioClip& clip, bool loop) {
        auto& source = engine.create("sound").add<platform::AudioSource>();
        source.clip = &clip;
        source.loop = loop;
        engine.flushCreated();
        return source;
    }
};

TEST_F(BackgroundClips, ALoopStartedBeforeItsClipIsMadeWaitsAndThenPlaysFromItsStart) {
    const AudioClip& song = audio.addClipLater("song", heldRecipe(release.get_future().share()));
    EXPECT_TRUE(audio.pending(song));
    EXPECT_TRUE(song.samples.empty());
    auto& source = makeSource(song, true);
    source.play();
    for (int i = 0; i < 5; ++i)
        engine.tick(kFrame);
    ASSERT_TRUE(source.isPlaying());
    EXPECT_EQ(source.voices().front().position, 0.0);

    release.set_value();
    release = {};        // TearDown's release is then a fresh one
    audio.finish(song);  // waits for the worker
    EXPECT_FALSE(audio.pending(song));
    EXPECT_EQ(song.samples.size(), 100u);
    engine.tick(kFrame);
    EXPECT_NEAR(source.voices().front().position, kFrame, 1e-9);
}

TEST_F(BackgroundClips, AnEffectPlayedBeforeItIsMadeIsMadeAtOnceAndHeardInFull) {
    std::thread::id ranOn;
    audio.addClipLater("song", heldRecipe(release.get_future().share()));  // keeps the worker
    const AudioClip& click = audio.addClipLater("click", recipe(ranOn, 40));
    auto& source = makeSource(click, false);
    source.playOneShot(click);
    EXPECT_FALSE(audio.pending(click));
    EXPECT_EQ(click.samples.size(), 40u);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    std::vector<float> out(10);
    audio.mix(out.data(), 10, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
}

TEST(ClipsMadeAtOnce, WithoutTheBackgroundAClipIsMadeBeforeAddClipLaterReturns) {
    TempFolder temp;
    platform::Engine engine{platform::headlessConfig(0, temp.path())};
    std::thread::id ranOn;
    const AudioClip& clip = engine.audio().addClipLater("flap", recipe(ranOn));
    EXPECT_FALSE(engine.audio().pending(clip));
    EXPECT_EQ(clip.name, "flap");
    EXPECT_EQ(clip.samples.size(), 100u);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Where no thread can be started (the page) the clips are made on the game's thread, one a
// frame from the second frame on, in the order they were added; an effect played before its
// turn is made at once.
TEST(ClipsMadeOverFrames, OneAFrameAfterTheFirstAndAnEffectWhenItIsPlayed) {
    TempFolder temp;
    platform::Engine engine{platform::headlessConfig(0, temp.path())};
    platform::Audio& audio = engine.audio();
    audio.makeClipsOverFrames();
    std::thread::id ranOn;
    const AudioClip& song = audio.addClipLater("song", recipe(ranOn, 100));
    const AudioClip& flap = audio.addClipLater("flap", recipe(ranOn, 30));
    const AudioClip& click = audio.addClipLater("click", recipe(ranOn, 40));
    EXPECT_TRUE(audio.pending(song) && audio.pending(flap) && audio.pending(click));

    engine.tick(kFrame);  // the first frame waits for none
    EXPECT_TRUE(audio.pending(song));
    engine.tick(kFrame);
    EXPECT_FALSE(audio.pending(song));
    EXPECT_EQ(song.samples.size(), 100u);
    EXPECT_EQ(song.name, "song");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(audio.pending(flap));

    auto& source = engine.create("sound").add<platform::AudioSource>();
    engine.flushCreated();
    source.playOneShot(click);  // out of turn: made now, heard in full
    EXPECT_FALSE(audio.pending(click));
    EXPECT_EQ(click.samples.size(), 40u);
    EXPECT_TRUE(audio.pending(flap));

    engine.tick(kFrame);
    EXPECT_FALSE(audio.pending(flap));
    EXPECT_EQ(flap.samples.size(), 30u);
    engine.tick(kFrame);  // nothing left: the frame goes on as before
    EXPECT_EQ(click.samples.size(), 40u);
}

// Where nothing is heard (the headless game) a clip is made only when something first needs
// it: the start and the frames make none, a looping music waits without samples, and an
// effect or a clip played once is made then, in full.
TEST(ClipsMadeWhenNeeded, NoneAtTheStartOrOverFramesAndEachAtItsFirstUse) {
    TempFolder temp;
    platform::Engine engine{platform::headlessConfig(0, temp.path())};
    platform::Audio& audio = engine.audio();
    audio.makeClipsWhenNeeded();
    int made = 0;
    const auto counted = [&made](int count) {
        return [&made, count] {
            ++made;
            return AudioClip{"", 1000, std::vector<float>(count, 0.5f)};
        };
    };
    const AudioClip& song = audio.addClipLater("song", counted(100));
    const AudioClip& flap = audio.addClipLater("flap", counted(30));
    const AudioClip& win = audio.addClipLater("win", counted(20));
    auto& music = engine.create("music").add<platform::AudioSource>();
    music.clip = &song;
    music.loop = true;
    auto& effects = engine.create("effects").add<platform::AudioSource>();
    effects.clip = &win;
    engine.flushCreated();
    music.play();
    for (int frame = 0; frame < 10; ++frame)
        engine.tick(kFrame);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(audio.pending(song));
    EXPECT_TRUE(music.isPlaying()) << "the loop waits for samples that never come";

    effects.playOneShot(flap);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(flap.samples.size(), 30u);
    EXPECT_EQ(flap.name, "flap");
    effects.play();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(win.samples.size(), 20u);
    effects.playOneShot(flap);  // made once
    engine.tick(kFrame);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(audio.pending(song));
}

}  // namespace
