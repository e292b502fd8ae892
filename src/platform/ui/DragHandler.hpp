#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// A press that moved: where the press began and where the pointer is now, in screen pixels.
struct DragEvent {
    Vec2 pressScreen;  // where the press went down
    Vec2 screen;       // where the pointer is
};

// A component that takes drags. Once a press has moved past the router's threshold the nearest
// drag handler at or above the element under the press gets onBeginDrag, then onDrag for every
// move and onEndDrag at the release. The pressed object still gets its release, but not over
// itself, so a press that became a drag does not click.
class DragHandler : public Component {
  public:
    virtual void onBeginDrag(const DragEvent&) {}
    virtual void onDrag(const DragEvent&) {}
    virtual void onEndDrag(const DragEvent&) {}

  protected:
    DragHandler() = default;
    DragHandler(const DragHandler&) = default;
};

}  // namespace platform
