#include "platform/io/Random.hpp"

#include <algorithm>  // Required for: std::clamp, std::minmax
#include <limits>

namespace platform {

// The distributions are written out here instead of using <random>'s, whose results differ
// between standard libraries: a seed gives the same sequence in the native and the web build.

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::seed(std::uint64_t seed) {
    engine_.seed(seed);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Draws above the last whole multiple of `span` are rejected, so every result is equally
    // likely (a plain modulo would favour the low ones).
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = engine_();
    while (draw >= limit) {
        draw = engine_();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    // Computed in double and clamped, so rounding never lands outside the bounds.
    const double from = minInclusive;
    const double to = maxInclusive;
    const auto [low, high] = std::minmax(minInclusive, maxInclusive);
    const auto picked = static_cast<float>(from + (to - from) * unit());
    return std::clamp(picked, low, high);
}

float Random::value() {
    return static_cast<float>(unit());
}

double Random::unit() {
    // 53 random bits over 2^53 - 1 reach both 0 and 1 exactly.
    constexpr double largest = static_cast<double>((std::uint64_t{1} << 53) - 1);
    return static_cast<double>(engine_() >> 11) / largest;
}

}  // namespace platform
