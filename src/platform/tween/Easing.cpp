#include "platform/tween/Easing.hpp"

#include <cmath>  // Required for: std::exp2

namespace platform {
namespace {

float outBounce(float t) {
    constexpr float kBounce = 7.5625f;  // steepness of each parabola
    constexpr float kSpan = 2.75f;      // the four bounces share this many units of time
    if (t < 1.0f / kSpan)
        return kBounce * t * t;
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kBounce * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kBounce * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kBounce * t * t + 0.984375f;
}

}  // namespace

float ease(Ease curve, float t) {
    // The ends are pinned so that every tween lands exactly, whatever rounding a curve has.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f)
                return 2.0f * t * t;
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f)
                return 16.0f * t * t * t * t * t;
            float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * u * u * 0.5f;
        }
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutFlash:
            return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
    }
    return t;
}

}  // namespace platform
