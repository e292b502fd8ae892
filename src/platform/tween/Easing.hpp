#pragma once

namespace platform {

// Easing curves of the tweens. Every curve maps 0 to exactly 0 and 1 to exactly 1; fractions
// outside [0, 1] are clamped.
enum class Ease {
    Linear,      // t
    OutQuad,     // the default: fast start, gentle stop; 1 - (1 - t)^2
    InOutQuad,   // 2t^2, then 1 - (2 - 2t)^2 / 2
    InOutQuint,  // 16t^5, then 1 - (2 - 2t)^5 / 2
    OutExpo,     // 1 - 2^(-10t), and exactly 1 at t = 1
    OutBounce,   // the classic bouncing ball (Penner): four parabolas of 7.5625 over 2.75
    InOutFlash,  // smootherstep 6t^5 - 15t^4 + 10t^3: flat at both ends and steep in the
                 // middle, so short pops and knocks (0.05 to 0.15 s) snap over without a jolt
};

// The eased fraction for a linear fraction t in [0, 1].
float ease(Ease curve, float t);

}  // namespace platform
