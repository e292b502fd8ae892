#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/world/Bounds.hpp"

namespace platform {

// An axis-aligned box on an object. A trigger box reports the colliders that enter it and
// stay in it to the components of its own object (onTriggerEnter, onTriggerStay); nothing
// collides or pushes back. Switch a box off with setEnabled(false).
//
// The box follows the object's world position and scale but ignores its rotation: the
// course's volumes are upright boxes, and rotated scenery only needs a rough box.
class Collider : public Behaviour<Collider> {
  public:
    Vec3 center;              // middle of the box, local units from the object's origin
    Vec3 size = Vec3::one();  // edge lengths, local units
    bool isTrigger = false;   // reports contacts to its object's components

    // The box in world space: position + center * lossyScale, size * lossyScale.
    Bounds worldBounds() const;

    // Contacts with a destroyed box are forgotten, so a later box that happens to reuse its
    // memory is reported as entering.
    void onDestroy() override;
};

}  // namespace platform
