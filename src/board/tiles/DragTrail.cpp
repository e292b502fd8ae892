#include "board/tiles/DragTrail.hpp"

#include "board/Master.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/UiLine.hpp"

namespace plumtrel {

void DragTrail::update() {
    if (trail == nullptr)
        return;
    trail->points.clear();
    const Master* board = Master::master;
    const platform::Input& input = engine().input();
    if (dragLine == nullptr || dragLine->points.empty() || board == nullptr || !board->startDrag ||
        board->boxes.empty() || !input.pointerHeld())
        return;
    // The drag line's points are anchored positions in the parent's space, whose pivot is
    // its middle, where the tiles' anchors are: the finger goes into that same space.
    const platform::Object* space = trail->object().parent();
    if (space == nullptr)
        return;
    auto finger =
        platform::layout::screenToLocal(*space, input.pointerPosition(), engine().screen());
    trail->points = dragLine->points;
    if (finger)
        trail->points.push_back(*finger);
}

}  // namespace plumtrel
