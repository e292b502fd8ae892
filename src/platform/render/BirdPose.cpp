/*
 * Computes the wing angle afresh from the animator's clocks on each call, so no pose is stored
 * between frames; a recent flap takes precedence over the fly clip.
 */
#include "platform/render/BirdPose.hpp"

#include <cmath>  // Required for: std::sin

#include "platform/core/Object.hpp"
#include "platform/world/Animator.hpp"

namespace platform {

float wingAngle(const Animator* animator) {
    using namespace bird_pose;
    constexpr double kTwoPi = 6.283185307179586;
    if (animator == nullptr)
        return kGlideDegrees;
    double sinceFlap = animator->secondsSinceTrigger("Flap");
    // A negative time fails this test and falls through to the clip.
    if (sinceFlap >= 0.0 && sinceFlap < kFlapSeconds) {
        // Two beats that die down as the trigger's moment passes.
        double phase = std::sin(kTwoPi * sinceFlap / (kFlapSeconds / 2.0));
        // At 0.05 s the sine is 1 and the fade 0.875, giving 8 + 43.75 = 51.75 degrees; at 0.4 s
        // both reach 0, meeting the glide without a jump.
        double fade = 1.0 - sinceFlap / kFlapSeconds;
        return kGlideDegrees + static_cast<float>(kFlapDegrees * phase * fade);
    }
    if (animator->isPlaying("Fly")) {
        double phase = std::sin(kTwoPi * animator->clipTime() / kFlyPeriodSeconds);
        return kGlideDegrees + static_cast<float>(kFlyDegrees * phase);
    }
    return kGlideDegrees;
}

const Animator* poseAnimatorOf(const Object& object) {
    if (const Animator* own = object.get<Animator>())
        return own;
    return object.parent() != nullptr ? object.parent()->get<Animator>() : nullptr;
}

}  // namespace platform
