#pragma once
#include <cstdint>
#include <random>  // Required for: std::mt19937_64

namespace platform {

// The one seeded random source of the game; the scripted mode and tests seed it for
// repeatable runs.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1);

    void seed(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value();

  private:
    double unit();  // uniform in [0, 1], at double precision

    std::mt19937_64 engine_;  // the generator
};

}  // namespace platform
