/*
 * Computes a playing effect's puffs afresh from its clock, keeping no state between calls, so the
 * same time gives the same puffs.
 */
#include "platform/render/Puffs.hpp"

#include <cmath>  // Required for: std::cos, std::sin, std::fmod

#include "platform/world/ParticleSystem.hpp"

namespace platform {

std::vector<Puff> puffsOf(const ParticleSystem& effect, Vec3 origin) {
    using namespace puffs;
    std::vector<Puff> shown;
    if (!effect.isPlaying())
        return shown;
    constexpr float kGoldenAngle = 2.39996323f;
    for (int i = 0; i < kCount; ++i) {
        float offset = static_cast<float>(i) / kCount;
        float age = 0.0f;  // 0..1 of the puff's life
        float seconds = 0.0f;
        if (effect.loop) {
            // Puff i starts i/7 of a life ahead; at time 0.45 puff 0 has life 0.5 and has spread
            // 0.72 units.
            float life = std::fmod(effect.time() / kLoopSeconds + offset, 1.0f);
            age = life;
            seconds = life * kLoopSeconds;
        } else {
            // A duration of zero or less counts as one second, which avoids dividing by zero.
            float duration = effect.duration > 0.0f ? effect.duration : 1.0f;
            age = clamp01(effect.time() / duration);
            seconds = effect.time();
        }
        float angle = kGoldenAngle * static_cast<float>(i);
        Vec3 direction{std::cos(angle), 0.35f + 0.4f * offset, std::sin(angle)};
        float spread = kSpreadPerSecond * seconds;
        Color color = effect.color;
        // Squared fade: half way through its life a puff keeps a quarter of its alpha.
        color.a *= (1.0f - age) * (1.0f - age);
        shown.push_back(
            {origin + direction * spread, lerp(kStartRadius, kGrownRadius, age), color});
    }
    return shown;
}

}  // namespace platform
