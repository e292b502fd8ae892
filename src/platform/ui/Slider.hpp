#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// A horizontal bar showing a value between its bounds (the progress and clock bars).
class Slider : public Behaviour<Slider> {
  public:
    float value = 0.0f;     // current value
    float minValue = 0.0f;  // value at the left end
    float maxValue = 1.0f;  // value at the right end

    float normalized() const {
        return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
    }
};

// A scroll bar: a handle of `size` (fraction of the track) at `value` (0..1).
class Scrollbar : public Behaviour<Scrollbar> {
  public:
    float value = 0.0f;  // position of the handle
    float size = 0.2f;   // length of the handle
};

}  // namespace platform
