#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {

class Object;
struct Screen;

// The pointer positions of a straight drag in screen pixels: the first is the press at the
// centre of `object`, then `steps` even steps (at least one) that end `canvasDelta` away, in
// units of the object's canvas (pixels for an object on no canvas). Tests and scripts send the
// press, one step a frame and the release at the last point.
std::vector<Vec2> dragGesture(const Object& object, Vec2 canvasDelta, int steps,
                              const Screen& screen);

}  // namespace platform
