/*
 * Generates the game's sound bank at several sample rates and measures the raw samples, with no
 * audio device involved. One table gives the bounds for each clip by name; the tests look a clip
 * up in a freshly made bank and hold its length, peak, power and edges to that row. Loops are
 * judged by how their end meets their start, effects by silence at both ends. The remaining tests
 * cover repeatability and what comes back for unusable names or rates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "race/sound/SoundBank.hpp"

namespace {

using platform::AudioClip;

// The table must name the whole bank: its row count is compared with the bank's size, so a clip
// added to the bank needs a row here too. As a check on the numbers, -3 dBFS is 10^(-3/20), about
// 0.708, which sits inside the 0.65 to 0.75 given to the effects.
struct Expected {
    std::string_view name;  // the clip
    double minSeconds;      // its length
    double maxSeconds;
    float minPeak;  // its loudest sample
    float maxPeak;
    bool loops;  // music or ambience, played over and over
};

// Effects peak at about -3 dBFS, music lower, the wind lowest.
constexpr Expected expectedClips[] = {
    {"song", 8.0, 16.0, 0.45f, 0.55f, true},      {"winsong", 8.0, 16.0, 0.45f, 0.55f, true},
    {"ambient", 8.0, 16.0, 0.15f, 0.6f, true},    {"correct", 0.25, 0.45, 0.65f, 0.75f, false},
    {"incorrect", 0.2, 0.4, 0.65f, 0.75f, false}, {"click", 0.02, 0.06, 0.65f, 0.75f, false},
    {"flap", 0.15, 0.3, 0.65f, 0.75f, false},     {"win", 1.0, 1.5, 0.65f, 0.75f, false},
    {"star1", 0.4, 0.6, 0.65f, 0.75f, false},     {"star2", 0.4, 0.6, 0.65f, 0.75f, false},
    {"star3", 0.4, 0.6, 0.65f, 0.75f, false},     {"shuffle", 0.2, 0.3, 0.65f, 0.75f, false},
    {"beep", 0.12, 0.3, 0.65f, 0.75f, false},     {"go", 0.3, 0.45, 0.65f, 0.75f, false},
    {"tick", 0.03, 0.08, 0.65f, 0.75f, false},    {"fanfare", 1.8, 2.4, 0.65f, 0.75f, false},
};

// Bounds are in seconds, so they hold at each rate while the sample counts differ: the shortest
// click allowed, 0.02 s, is 441 samples at 22050 Hz and 960 at 48000 Hz.
constexpr int rates[] = {22050, 44100, 48000};

// The size of a sample counts whatever its sign, so a wave that swings further down than up is
// measured by its trough. An empty clip gives 0 and fails the lower bound.
float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Summed in double because a loop of many seconds adds hundreds of thousands of small squares. For
// an empty clip this is 0 / 0, a NaN, which fails the comparisons made with it.
double rmsOf(const std::vector<float>& samples) {
    double power = 0.0;
    for (const float sample : samples) {
        power += static_cast<double>(sample) * sample;
    }
    return std::sqrt(power / static_cast<double>(samples.size()));
}

// The result points into `bank`, so the caller must keep the bank in a variable for as long as it
// uses the clip. A missing name gives nullptr, which callers assert on before reading.
const AudioClip* find(const std::vector<AudioClip>& bank, std::string_view name) {
    const auto clip = std::find_if(bank.begin(), bank.end(),
                                   [name](const AudioClip& each) { return each.name == name; });
    return clip == bank.end() ? nullptr : &*clip;
}

// The largest change from one sample to the next among `count` samples from `first` on.
float largestStep(const std::vector<float>& samples, std::size_t first, std::size_t count) {
    // A window of `count` samples has count - 1 steps: 32 samples from 0 compare the pairs 0-1 up
    // to 30-31. The window must lie inside the clip, as the index is not checked.
    float largest = 0.0f;
    for (std::size_t i = first + 1; i < first + count; ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

TEST(SoundBank, MakesEveryClipAtItsLengthAndLevelAtEveryRate) {
    for (const int rate : rates) {
        const auto bank = plumtrel::makeSoundBank(rate);
        // The names in the table are all different, so an equal count together with finding each
        // name below rules out extra and duplicate clips.
        EXPECT_EQ(bank.size(), std::size(expectedClips)) << rate << " Hz";
        for (const Expected& expected : expectedClips) {
            SCOPED_TRACE(testing::Message() << expected.name << " at " << rate << " Hz");
            const AudioClip* clip = find(bank, expected.name);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->sampleRate, rate);
            EXPECT_GE(clip->seconds(), expected.minSeconds);
            EXPECT_LE(clip->seconds(), expected.maxSeconds);
            const float peak = peakOf(clip->samples);
            EXPECT_GE(peak, expected.minPeak);
            EXPECT_LE(peak, expected.maxPeak);
            // Peak alone would accept a clip that is silent but for one spike; the power over the
            // whole length does not.
            EXPECT_GT(rmsOf(clip->samples), 0.03) << "nearly silent";
        }
    }
}

TEST(SoundBank, LoopsJoinTheirEndToTheirStartWithoutAClick) {
    constexpr std::size_t around = 32;  // samples on each side of the join that show its motion
    for (const int rate : rates) {
        const auto bank = plumtrel::makeSoundBank(rate);
        for (const Expected& expected : expectedClips) {
            if (!expected.loops) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << expected.name << " at " << rate << " Hz");
            const AudioClip* clip = find(bank, expected.name);
            ASSERT_NE(clip, nullptr);
            const auto& samples = clip->samples;
            // When a loop repeats, its first sample follows its last, so this difference is the
            // step that is heard at the join.
            const float join = std::abs(samples.back() - samples.front());
            // The clip must hold at least 32 samples, since the unsigned subtraction would wrap
            // around otherwise; a loop of 8 s has far more.
            const float nearby = std::max(largestStep(samples, samples.size() - around, around),
                                          largestStep(samples, 0, around));
            // Across the join the wave moves as it does on either side of it, no further.
            EXPECT_LE(join, 0.05f);
            // The fixed limit is too loose for a smooth wave, so the join is also compared with
            // its surroundings: with a largest nearby step of 0.01 it may be 0.015 at most,
            // although 0.05 would still pass the check above.
            EXPECT_LE(join, 1.5f * nearby);
        }
    }
}

TEST(SoundBank, EffectsStartAndEndInSilence) {
    const auto bank = plumtrel::makeSoundBank();
    for (const Expected& expected : expectedClips) {
        if (expected.loops) {
            continue;
        }
        SCOPED_TRACE(expected.name);
        const AudioClip* clip = find(bank, expected.name);
        ASSERT_NE(clip, nullptr);
        // A jump from silence to a nonzero sample is heard as a click. The limit of 0.001 is -60
        // dBFS.
        EXPECT_LE(std::abs(clip->samples.front()), 1e-3f);
        EXPECT_LE(std::abs(clip->samples.back()), 1e-3f);
    }
}

TEST(SoundBank, AmbientWindIsQuiet) {
    // Peak says little about the loudness of noise, and the table leaves the wind's peak a wide
    // range, so its level is pinned by RMS: 0.05 to 0.1 is about -26 to -20 dBFS.
    const AudioClip wind = plumtrel::makeSound("ambient", 44100);
    const double rms = rmsOf(wind.samples);
    EXPECT_GE(rms, 0.05);
    EXPECT_LE(rms, 0.1);
}

TEST(SoundBank, GivesTheSameSamplesEveryTimeAndForEveryWayOfAsking) {
    const auto first = plumtrel::makeSoundBank();
    const auto second = plumtrel::makeSoundBank();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].name);
        EXPECT_EQ(first[i].name, second[i].name);
        // The samples are compared exactly, without a tolerance, so any noise in a clip has to
        // come out the same on each run. The comparison with a clip made at 44100 Hz also ties the
        // bank's default rate to that number.
        EXPECT_EQ(first[i].samples, second[i].samples);
        // A clip made alone does not depend on the clips made before it in the bank.
        EXPECT_EQ(plumtrel::makeSound(first[i].name, 44100).samples, first[i].samples);
    }
}

TEST(SoundBank, UnknownNameOrRateGivesNoSamples) {
    EXPECT_TRUE(plumtrel::makeSound("trumpet", 44100).samples.empty());
    EXPECT_TRUE(plumtrel::makeSound("", 44100).samples.empty());
    // Names are matched with their case, so "Song" is as unknown as "trumpet".
    EXPECT_TRUE(plumtrel::makeSound("Song", 44100).samples.empty());
    EXPECT_TRUE(plumtrel::makeSound("song", 0).samples.empty());
    EXPECT_TRUE(plumtrel::makeSound("flap", -44100).samples.empty());
    // With an unusable rate the bank holds no clips at all, rather than named clips without
    // samples.
    EXPECT_TRUE(plumtrel::makeSoundBank(0).empty());
}

}  // namespace
