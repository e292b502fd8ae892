#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

class Object;
struct Screen;

// Clips the elements under its object to the object's rectangle: they are drawn only inside it
// (a scissor on the rectangle's screen bounds) and cannot be pressed outside it (a test in the
// rectangle itself, so a turned mask refuses the corners of its bounds). Masks nest.
class RectMask : public Behaviour<RectMask> {
  public:
    // Whether `screenPoint` lies inside the rectangle of every enabled mask above `object`.
    static bool admits(const Object& object, Vec2 screenPoint, const Screen& screen);
};

}  // namespace platform
