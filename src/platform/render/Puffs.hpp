#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

class ParticleSystem;

// One soft puff of a particle effect, drawn as a round billboard.
struct Puff {
    Vec3 centre;   // world position
    float radius;  // world units
    Color color;   // with the alpha it fades to
};

// The puffs a playing effect at `origin` shows: a burst spreads out and fades over its
// duration; a looping effect keeps puffs of staggered ages rising and spreading. A stopped
// effect shows none.
std::vector<Puff> puffsOf(const ParticleSystem& effect, Vec3 origin);

namespace puffs {
inline constexpr int kCount = 7;                 // puffs of one effect
inline constexpr float kLoopSeconds = 0.9f;      // life of one puff of a looping effect
inline constexpr float kStartRadius = 0.18f;     // size of a fresh puff
inline constexpr float kGrownRadius = 0.55f;     // size at the end of its life
inline constexpr float kSpreadPerSecond = 1.6f;  // how fast the puffs move apart
}  // namespace puffs

}  // namespace platform
