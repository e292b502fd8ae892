#pragma once
#include <set>      // Required for: std::set (the contacts of the last frame)
#include <utility>  // Required for: std::pair
#include <vector>

#include "platform/world/Bounds.hpp"

namespace platform {

class Collider;
class Engine;
class Rigidbody;

// Moves physics bodies on a fixed step and reports trigger contacts.
class Physics {
  public:
    explicit Physics(Engine& engine);

    // Runs as many fixed steps as the frame's game time covers (carrying the remainder over to
    // the next frame), then, if at least one step ran, reports trigger enter and stay
    // contacts. A frame without a step (time scale 0) moves nothing and reports nothing.
    // Contacts are found from where the boxes stand when the check begins: a handler that
    // moves a box changes its contacts from the next check on.
    void simulate(double gameDeltaSeconds);

    // Drops every remembered contact of `collider` (called when it is destroyed).
    void forget(const Collider& collider);

  private:
    using Contact = std::pair<const Collider*, const Collider*>;  // trigger, other collider
    // A box as the contact check measured it, with its place in scene order.
    struct Placed {
        Collider* collider;
        Bounds bounds;
        std::size_t order;
    };

    void reportContacts();
    // Calls the enter or stay hook of every component of the trigger's object.
    void deliver(Collider& trigger, Collider& other, bool stays);
    std::vector<Rigidbody*> activeBodies() const;
    std::vector<Collider*> activeColliders() const;

    Engine& engine_;              // finds the bodies and colliders of the loaded scenes
    double carried_ = 0.0;        // game time not yet covered by a step
    std::set<Contact> touching_;  // trigger contacts found in the last frame that checked
};

}  // namespace platform
