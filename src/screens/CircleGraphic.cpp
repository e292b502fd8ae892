#include "screens/CircleGraphic.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Layout.hpp"

namespace plumtrel {

bool CircleGraphic::isRaycastLocationValid(platform::Vec2 screenPoint) const {
    const platform::Screen& screen = engine().screen();
    const auto local = platform::layout::screenToLocal(object(), screenPoint, screen);
    if (!local)
        return false;
    // The local point is measured from the pivot; the circle stands on the middle.
    const platform::Vec2 fromCentre =
        *local - platform::layout::localRect(object(), screen).center();
    return fromCentre.length() < Radius;
}

}  // namespace plumtrel
