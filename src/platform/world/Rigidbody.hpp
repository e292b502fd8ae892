#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// How addForce pushes a body.
enum class ForceMode {
    Force,    // a continuous force, applied over the next physics step: dv = F / m * dt
    Impulse,  // an instant push, applied at the next physics step: dv = F / m
};

// A physics body: moves its object's world position by its velocity on every fixed physics
// step, slowed by linear drag. Bodies do not collide with one another; colliders only report
// trigger contacts.
class Rigidbody : public Behaviour<Rigidbody> {
  public:
    float mass = 1.0f;         // divides every force; a body of mass 0 or less ignores forces
    Vec3 velocity;             // course units per second, world axes
    float drag = 0.0f;         // linear drag: the speed loses drag * dt of itself per step
    bool isKinematic = false;  // moved only by code: no forces, drag or velocity steps

    // Queues a push for the next physics step (ignored while kinematic or switched off).
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

    // One fixed step of `dt` seconds: queued pushes, then drag, then the move (called by
    // Physics for every active, enabled body).
    void step(float dt);

    Rigidbody() = default;
    // A copy moves like the original but without its queued pushes.
    Rigidbody(const Rigidbody& other);

  private:
    Vec3 pendingForce_;    // sum of the continuous forces queued for the next step
    Vec3 pendingImpulse_;  // sum of the impulses queued for the next step
};

}  // namespace platform
