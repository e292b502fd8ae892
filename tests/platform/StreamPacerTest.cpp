#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/StreamPacer.hpp"

namespace {

using platform::StreamPacer;

constexpr int kRate = 44100;
constexpr double kStart = 0.06;  // 2646 samples
constexpr double kLimit = 0.12;  // 5292 samples

TEST(StreamPacer, FramesAddUpToExactlyTheirTimeAndEachStartsWhereTheLastEnded) {
    struct Case {
        int rate;
        double frame;  // seconds
        int frames;
        int total;  // samples the frames give together
    };
    const Case cases[] = {
        {44100, 1.0 / 60.0, 60, 44100},    // 735 a frame
        {44100, 1.0 / 144.0, 144, 44100},  // 306.25 a frame: the quarters carry over
        {48000, 1.0 / 90.0, 90, 48000},    // 533.33 a frame, whose rounding errors add up
        {44100, 0.1, 10, 44100},           // long frames under the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        StreamPacer pacer(c.rate, kStart, kLimit);
        int total = 0;
        for (int i = 0; i < c.frames; ++i) {
            const StreamPacer::FrameMix mix = pacer.mixFor(c.frame);
            // The frame's first sample is the stream's next one, on the same clock.
            EXPECT_NEAR((i * c.frame + mix.fromSeconds) * c.rate, total, 1e-6) << "frame " << i;
            EXPECT_LT(mix.fromSeconds * c.rate, 1.0);
            EXPECT_LE(std::abs(mix.samples - c.frame * c.rate), 1.0) << "frame " << i;
            total += mix.samples;
        }
        EXPECT_EQ(total, c.total);
    }
}

TEST(StreamPacer, AStallGivesTheLimitAndTheStreamStartsAfreshAfterIt) {
    StreamPacer pacer(kRate, kStart, kLimit);
    EXPECT_EQ(pacer.mixFor(1.0 / 144.0).samples, 307);  // three quarters of a sample ahead
    const StreamPacer::FrameMix stall = pacer.mixFor(0.5);
    EXPECT_EQ(stall.samples, pacer.limitSamples());
    EXPECT_EQ(pacer.limitSamples(), 5292);
    EXPECT_DOUBLE_EQ(stall.fromSeconds * kRate, 0.75);
    const StreamPacer::FrameMix next = pacer.mixFor(1.0 / 60.0);
    EXPECT_EQ(next.samples, 735);
    EXPECT_EQ(next.fromSeconds, 0.0);
}

TEST(StreamPacer, FramesWithoutTimeGiveNoSamples) {
    StreamPacer pacer(kRate, kStart, kLimit);
    for (double seconds : {0.0, -0.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(pacer.mixFor(seconds).samples, 0) << seconds;
    EXPECT_EQ(pacer.mixFor(1.0 / 60.0).samples, 735);
}

TEST(StreamPacer, DropsTheOldestStagedSamplesBeyondTheLevelItKeeps) {
    struct Case {
        int queued;
        int staged;
        bool playing;
        int drop;
    };
    const Case cases[] = {
        {3000, 735, true, 0},       // in the usual band
        {5000, 735, true, 443},     // the device fell behind: back to the limit
        {5292, 0, true, 0},         // at the limit with nothing staged
        {6000, 300, true, 300},     // only staged sound can be dropped
        {0, 2000, false, 0},        // still filling before the start
        {0, 5292, false, 2646},     // restarting after a stall: from the start level
        {2560, 1121, false, 1035},  // not yet started, a frame past the start level
    };
    const StreamPacer pacer(kRate, kStart, kLimit);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.queued << " queued, " << c.staged << " staged");
        EXPECT_EQ(pacer.samplesToDrop(c.queued, c.staged, c.playing), c.drop);
    }
    EXPECT_FALSE(pacer.readyToStart(2000, 645));
    EXPECT_TRUE(pacer.readyToStart(2000, 646));
}

// A device that plays `speed` times as fast as the game's clock, fed as a backend feeds it
// for ten seconds of 1/60-s frames.
struct DeviceRun {
    int mostQueued = 0;  // samples the device held after any frame
    int dropped = 0;     // samples the pacer dropped
    int starts = 0;      // times the stream started
};

DeviceRun runDevice(double speed) {
    StreamPacer pacer(kRate, kStart, kLimit);
    DeviceRun run;
    double queued = 0.0;  // handed to the device, not yet played
    int staged = 0;       // mixed, not yet handed over
    bool playing = false;
    for (int frame = 0; frame < 600; ++frame) {
        if (playing) {
            queued -= speed * kRate / 60.0;
            playing = queued > 0.0;
            queued = std::max(queued, 0.0);
        }
        staged += pacer.mixFor(1.0 / 60.0).samples;
        const int drop = pacer.samplesToDrop(static_cast<int>(queued), staged, playing);
        run.dropped += drop;
        staged -= drop;
        if (!playing && pacer.readyToStart(static_cast<int>(queued), staged)) {
            playing = true;
            ++run.starts;
        }
        if (playing) {
            queued += staged;
            staged = 0;
        }
        run.mostQueued = std::max(run.mostQueued, static_cast<int>(queued) + staged);
    }
    return run;
}

TEST(StreamPacer, ASlowDeviceNeverHoldsMoreThanTheLimitAndAFastOneRestarts) {
    const DeviceRun slow = runDevice(0.98);
    EXPECT_LE(slow.mostQueued, 5292);
    EXPECT_EQ(slow.starts, 1);
    // The device plays 2 % less than the 10 s mixed; all of it but the limit is dropped.
    EXPECT_NEAR(slow.dropped, 0.02 * 10 * kRate, 5292 + 735);

    const DeviceRun matched = runDevice(1.0);
    EXPECT_EQ(matched.dropped, 2940 - 2646) << "only the fourth frame's excess, before any sound";
    EXPECT_EQ(matched.starts, 1);
    EXPECT_LE(matched.mostQueued, 2646 + 735);

    // A fast device runs dry about every 70 frames and each time starts again.
    const DeviceRun fast = runDevice(1.05);
    EXPECT_GE(fast.starts, 8);
    EXPECT_LE(fast.mostQueued, 2646 + 735);
}

}  // namespace
