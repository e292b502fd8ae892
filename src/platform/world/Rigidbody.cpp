/*
 * Pushes are summed between physics steps and spent by the next step, which updates the velocity,
 * applies drag and then moves the object.
 */
#include "platform/world/Rigidbody.hpp"

#include <algorithm>  // Required for: std::max

#include "platform/core/Object.hpp"

namespace platform {

Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass(other.mass),
      velocity(other.velocity),
      drag(other.drag),
      isKinematic(other.isKinematic) {}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    if (isKinematic || !isActiveAndEnabled())
        return;
    if (mode == ForceMode::Impulse) {
        pendingImpulse_ = pendingImpulse_ + force;
    } else {
        pendingForce_ = pendingForce_ + force;
    }
}

void Rigidbody::step(float dt) {
    // Emptied before the kinematic check, so pushes queued before a body turned kinematic are
    // dropped, not released later.
    Vec3 force = pendingForce_;
    Vec3 impulse = pendingImpulse_;
    pendingForce_ = {};
    pendingImpulse_ = {};
    if (isKinematic)
        return;
    if (mass > 0.0f)
        velocity = velocity + force * (dt / mass) + impulse * (1.0f / mass);
    // The floor of 0 keeps a strong drag from reversing the motion: drag 60 with dt 0.02 gives 1 -
    // 1.2, so the body stops.
    velocity = velocity * std::max(0.0f, 1.0f - drag * dt);
    object().setPosition(object().position() + velocity * dt);
}

}  // namespace platform
