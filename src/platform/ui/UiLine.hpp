#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A line drawn on the interface through points given in the anchored-position space of the
// line object's parent (the drag line through the picked tiles).
class UiLine : public Behaviour<UiLine> {
  public:
    std::vector<Vec2> points;      // in order
    Color color = Color::white();  // with alpha
    float width = 28.0f;           // canvas units
};

}  // namespace platform
