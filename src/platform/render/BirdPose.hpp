#pragma once

namespace platform {

class Animator;
class Object;

// How far the bird's wings are raised, in degrees (0 level, positive up), from its animator:
// a strong double beat for a short while after each "Flap" trigger, a gentle beat while the
// "Fly" clip plays, and a glide otherwise (also without an animator).
float wingAngle(const Animator* animator);
// The animator that poses a mesh object: on the object itself, else on its parent.
const Animator* poseAnimatorOf(const Object& object);

namespace bird_pose {
inline constexpr float kGlideDegrees = 8.0f;      // wings slightly raised while gliding
inline constexpr double kFlapSeconds = 0.4;       // how long a "Flap" trigger beats the wings
inline constexpr float kFlapDegrees = 50.0f;      // amplitude of that beat
inline constexpr double kFlyPeriodSeconds = 0.6;  // one gentle beat of the "Fly" clip
inline constexpr float kFlyDegrees = 20.0f;       // its amplitude
}  // namespace bird_pose

}  // namespace platform
