#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class UiLine;
}

namespace plumtrel {

// The trail of a word being dragged: a bold line from the first picked tile through the
// others to the finger, drawn under the drag line. It shows only while a press that picked a
// tile is held; a word typed on the keyboard has no finger to follow.
class DragTrail : public platform::Behaviour<DragTrail> {
  public:
    const platform::UiLine* dragLine = nullptr;  // the line through the picked tiles
    platform::UiLine* trail = nullptr;           // on this object's parent's space, like it

    // Engine hooks.
    void update() override;
};

}  // namespace plumtrel
