#pragma once
#include <vector>

#include "platform/core/Input.hpp"

namespace platform {

class Component;
class Engine;
class Object;

// Routes presses, drags and releases to interface objects. The topmost element under the
// pointer that is a raycast target (and whose raycast filters accept the point) is hit; the
// event goes to the nearest object at or above it with a component that handles presses.
// A press is delivered to that object; moving onto another pressable object during the press
// enters it; the release goes to the object that was pressed, wherever the pointer is.
class PointerRouter {
  public:
    explicit PointerRouter(Engine& engine);

    void route(const std::vector<PointerEvent>& events);
    Object* hitTest(Vec2 screenPoint) const;      // the topmost raycast target, or null
    Object* pressableAt(Vec2 screenPoint) const;  // the object that would get a press there
    Object* pressed() const { return pressed_; }
    void forget(const Object& object);  // called before an object is freed

  private:
    using Hook = void (*)(Component&, const PointerEvent&);
    void deliver(Object& target, PointerEvent event, Hook hook);

    Engine& engine_;
    Object* pressed_ = nullptr;  // object that received the current press
    Object* hovered_ = nullptr;  // pressable object under the pointer during the press
};

}  // namespace platform
