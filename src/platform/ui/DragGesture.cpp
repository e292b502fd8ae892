/*
 * Builds the screen points of a straight drag that starts at an object's centre, converting the
 * canvas distance to pixels.
 */
#include "platform/ui/DragGesture.hpp"

#include <algorithm>  // Required for: std::max

#include "platform/core/Engine.hpp"
#include "platform/ui/Layout.hpp"

namespace platform {

std::vector<Vec2> dragGesture(const Object& object, Vec2 canvasDelta, int steps,
                              const Screen& screen) {
    const Object* canvas = layout::canvasOf(object);
    float scale = canvas != nullptr ? layout::toScreen(*canvas, screen).scaleX() : 1.0f;
    Vec2 from = layout::screenCenter(object, screen);
    Vec2 delta = canvasDelta * scale;
    // At least one step avoids dividing by zero; 4 steps give 5 points, at 0, 1/4, 1/2, 3/4 and
    // the full distance.
    steps = std::max(steps, 1);
    std::vector<Vec2> points{from};
    for (int i = 1; i <= steps; ++i)
        points.push_back(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    return points;
}

}  // namespace platform
