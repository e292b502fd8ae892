/*
 * Tells whether a point gets past the masks above an object; the walk starts at the parent, so the
 * object's own mask does not count.
 */
#include "platform/ui/RectMask.hpp"

#include "platform/core/Object.hpp"
#include "platform/ui/Layout.hpp"

namespace platform {

bool RectMask::admits(const Object& object, Vec2 screenPoint, const Screen& screen) {
    for (const Object* o = object.parent(); o != nullptr; o = o->parent()) {
        const RectMask* mask = o->get<RectMask>();
        if (mask == nullptr || !mask->enabled())
            continue;
        auto local = layout::screenToLocal(*o, screenPoint, screen);
        // A mask scaled to zero admits no point.
        if (!local || !layout::localRect(*o, screen).contains(*local))
            return false;
    }
    return true;
}

}  // namespace platform
