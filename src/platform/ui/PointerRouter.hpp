#pragma once
#include <vector>

#include "platform/core/Input.hpp"

namespace platform {

class Component;
class DragHandler;
class Engine;
class Object;
struct DragEvent;

// Routes presses, drags and releases to interface objects. The topmost element under the
// pointer that is a raycast target (and whose raycast filters accept the point) is hit; the
// event goes to the nearest object at or above it with a component that handles presses.
// A press is delivered to that object; moving onto another pressable object during the press
// enters it; the release goes to the object that was pressed, wherever the pointer is.
// A press that moves `dragThreshold` pixels from where it went down becomes a drag when a drag
// handler sits at or above the element under the press: from then on the moves go to that
// handler (begin, drag, end), nothing is entered, and the pressed object gets its release
// with no object under it, so a button does not click. Pressable objects with no drag handler
// above them (the letter tiles) keep their press, enter and release however far they move.
class PointerRouter {
  public:
    static constexpr float kDragThresholdPixels = 10.0f;

    explicit PointerRouter(Engine& engine);

    float dragThreshold = kDragThresholdPixels;  // how far a press moves before it drags

    void route(const std::vector<PointerEvent>& events);
    Object* hitTest(Vec2 screenPoint) const;      // the topmost raycast target, or null
    Object* pressableAt(Vec2 screenPoint) const;  // the object that would get a press there
    bool dragging() const { return dragging_; }   // the current press has become a drag
    void forget(const Object& object);            // called before an object is freed

  private:
    using Hook = void (*)(Component&, const PointerEvent&);
    using DragHook = void (*)(DragHandler&, const DragEvent&);
    void deliver(Object& target, PointerEvent event, Hook hook);
    void deliverDrag(Vec2 screen, DragHook hook);

    Engine& engine_;
    Object* pressed_ = nullptr;    // object that received the current press
    Object* hovered_ = nullptr;    // pressable object under the pointer during the press
    Object* dragOwner_ = nullptr;  // object of the drag handler the press would drag
    Vec2 pressScreen_;             // where the current press went down
    bool dragging_ = false;        // the current press has become a drag
};

}  // namespace platform
