#pragma once
#include <cstdint>

namespace plumtrel {

// The seed of the game's random source for a run that starts at `level`: the level is mixed
// into the chosen seed, so that one seed deals different hands on every level instead of the
// same hands on all levels with the same hand size. Level 1 keeps the seed as it is, so that
// scripts written for the first level deal what they always dealt. 0 (a seed from the clock)
// stays 0, and a mixed seed is never 0.
constexpr std::uint64_t levelSeed(std::uint64_t seed, int level) {
    if (seed == 0 || level <= 1)
        return seed;
    // The finaliser of splitmix64: neighbouring levels give unrelated seeds.
    std::uint64_t z = seed + static_cast<std::uint64_t>(level) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return z != 0 ? z : 1;
}

}  // namespace plumtrel
