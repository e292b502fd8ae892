#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// Lets an element refuse presses that fall inside its rectangle (circular buttons).
class RaycastFilter : public Component {
  public:
    virtual bool isRaycastLocationValid(Vec2 screenPoint) const = 0;

  protected:
    RaycastFilter() = default;
    RaycastFilter(const RaycastFilter&) = default;
};

}  // namespace platform
