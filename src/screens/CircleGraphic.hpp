#pragma once
#include "platform/core/Math.hpp"
#include "platform/ui/RaycastFilter.hpp"

namespace plumtrel {

// Makes a round button take presses only inside a circle around the middle of its rectangle,
// wherever its pivot is.
class CircleGraphic : public platform::RaycastFilter {
  public:
    float Radius = 0.0f;  // configured: the circle's radius in the element's own units

    // A press is a hit when it lies strictly less than Radius from the rectangle's middle. A
    // point that cannot be taken into the element's space (a button shrunk to nothing) is a
    // miss.
    bool isRaycastLocationValid(platform::Vec2 screenPoint) const override;

    std::unique_ptr<platform::Component> clone() const override {
        return std::make_unique<CircleGraphic>(*this);
    }
};

}  // namespace plumtrel
