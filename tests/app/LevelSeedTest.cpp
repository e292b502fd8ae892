/*
 * Pins down how levelSeed combines a run's seed with a level number: equal inputs repeat, levels 1
 * to 80 get distinct nonzero seeds, level 1 keeps seed 9 as it is, and a zero seed stays zero.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/LevelSeed.hpp"

namespace {

using plumtrel::levelSeed;

TEST(LevelSeed, EveryLevelOfASeedDealsFromItsOwnSeed) {
    for (std::uint64_t seed : {1ull, 2ull, 5ull, 123456789ull}) {
        std::set<std::uint64_t> seeds;
        for (int level = 1; level <= 80; ++level) {
            const std::uint64_t mixed = levelSeed(seed, level);
            EXPECT_NE(mixed, 0u) << "0 would mean a seed from the clock";
            EXPECT_EQ(mixed, levelSeed(seed, level)) << "a run must be repeatable";
            seeds.insert(mixed);
        }
        // The set drops duplicates, so 80 entries mean no two levels shared a seed.
        EXPECT_EQ(seeds.size(), 80u) << "seed " << seed;
    }
    // Neighbouring seeds must not just shift each other's levels.
    EXPECT_NE(levelSeed(1, 2), levelSeed(2, 1));
}

TEST(LevelSeed, TheFirstLevelKeepsTheSeedItsScriptsWereWrittenFor) {
    EXPECT_EQ(levelSeed(9, 1), 9u);
    EXPECT_NE(levelSeed(9, 2), 9u);
}

TEST(LevelSeed, ZeroStillMeansASeedFromTheClock) {
    EXPECT_EQ(levelSeed(0, 1), 0u);
    EXPECT_EQ(levelSeed(0, 59), 0u);
}

}  // namespace
