/*
 * Turns a stream of pointer events into calls on the components of interface objects. Each event
 * is hit-tested, and two separate walks up from the hit find the object that takes the press and
 * the one that takes drags. A press stores both, later moves either enter other objects or, past
 * the threshold, feed the drag, and the release ends the drag before it reaches the pressed
 * object. That state lasts from press to release as plain pointers, so forget must run before an
 * object they refer to is freed.
 */
#include "platform/ui/PointerRouter.hpp"

#include <algorithm>  // Required for: std::stable_sort

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/DragHandler.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Layout.hpp"
#include "platform/ui/RaycastFilter.hpp"
#include "platform/ui/RectMask.hpp"

namespace platform {
namespace {

bool handlesPointer(const Object& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && c->handlesPointer())
            return true;
    }
    return false;
}

Object* pressableAbove(Object* hit) {
    for (Object* o = hit; o != nullptr; o = o->parent()) {
        if (handlesPointer(*o))
            return o;
    }
    return nullptr;
}

// Active handlers only, in component order; an object whose handlers are all disabled counts as
// having none, so the search for a drag owner goes on above it.
std::vector<DragHandler*> dragHandlersOf(const Object& object) {
    std::vector<DragHandler*> handlers;
    for (const auto& c : object.components()) {
        auto* handler = dynamic_cast<DragHandler*>(c.get());
        if (handler != nullptr && handler->isActiveAndEnabled())
            handlers.push_back(handler);
    }
    return handlers;
}

Object* dragOwnerAbove(Object* hit) {
    for (Object* o = hit; o != nullptr; o = o->parent()) {
        if (!dragHandlersOf(*o).empty())
            return o;
    }
    return nullptr;
}

// The point must pass every test: an active raycast target on the object, the object's rectangle,
// the masks above it and each active filter on it.
bool catchesPoint(const Object& object, Vec2 screenPoint, const Screen& screen) {
    bool target = false;
    for (const auto& c : object.components()) {
        auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic != nullptr && graphic->isActiveAndEnabled() && graphic->raycastTarget)
            target = true;
    }
    if (!target)
        return false;
    // Testing in the object's own space keeps the rectangle exact when the object is rotated. An
    // object scaled to zero has no such space and catches nothing.
    auto local = layout::screenToLocal(object, screenPoint, screen);
    if (!local || !layout::localRect(object, screen).contains(*local) ||
        !RectMask::admits(object, screenPoint, screen)) {
        return false;
    }
    for (const auto& c : object.components()) {
        auto* filter = dynamic_cast<const RaycastFilter*>(c.get());
        if (filter != nullptr && filter->isActiveAndEnabled() &&
            !filter->isRaycastLocationValid(screenPoint)) {
            return false;
        }
    }
    return true;
}

}  // namespace

PointerRouter::PointerRouter(Engine& engine) : engine_(engine) {}

Object* PointerRouter::hitTest(Vec2 screenPoint) const {
    std::vector<Object*> canvases;
    for (Object* root : engine_.roots()) {
        root->visit([&](Object& o) {
            if (o.get<CanvasScaler>() != nullptr && o.activeInHierarchy())
                canvases.push_back(&o);
        });
    }
    // The sort is stable so that canvases with the same sort order keep the order in which they
    // were found, which then decides the one on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](Object* a, Object* b) {
        return a->get<CanvasScaler>()->sortOrder < b->get<CanvasScaler>()->sortOrder;
    });
    Object* topmost = nullptr;  // later in drawing order means on top
    for (Object* canvas : canvases) {
        canvas->visit([&](Object& o) {
            // Each later catch replaces the earlier one, so the walk has to run to its end.
            if (o.activeInHierarchy() && catchesPoint(o, screenPoint, engine_.screen()))
                topmost = &o;
        });
    }
    return topmost;
}

Object* PointerRouter::pressableAt(Vec2 screenPoint) const {
    return pressableAbove(hitTest(screenPoint));
}

void PointerRouter::deliver(Object& target, PointerEvent event, Hook hook) {
    // The receivers are gathered before any hook runs, because a hook may change the target's
    // component list while it would still be walked.
    std::vector<Component*> receivers;
    for (const auto& c : target.components()) {
        if (c->isActiveAndEnabled() && c->handlesPointer())
            receivers.push_back(c.get());
    }
    for (Component* c : receivers)
        hook(*c, event);
}

void PointerRouter::deliverDrag(Vec2 screen, DragHook hook) {
    if (dragOwner_ == nullptr)
        return;
    // The handlers are looked up again for each call, so one disabled in mid-drag gets no further
    // calls, not even the end.
    for (DragHandler* handler : dragHandlersOf(*dragOwner_))
        hook(*handler, DragEvent{pressScreen_, screen});
}

void PointerRouter::route(const std::vector<PointerEvent>& events) {
    // Taken by value, since the object under the pointer is filled in here and the caller's events
    // are const.
    for (PointerEvent event : events) {
        Object* hit = hitTest(event.screen);
        Object* under = pressableAbove(hit);
        event.over = under;
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                pressed_ = under;
                // The pressed object counts as entered already, so a first move within it does not
                // enter it again.
                hovered_ = under;
                // Starts from the hit itself, not from the pressable object: a press on a plain
                // image inside a scrolling view has nothing to press but can still drag the view.
                dragOwner_ = dragOwnerAbove(hit);
                pressScreen_ = event.screen;
                dragging_ = false;
                if (under != nullptr) {
                    deliver(*under, event,
                            [](Component& c, const PointerEvent& e) { c.onPointerDown(e); });
                }
                break;
            case PointerEvent::Kind::Move:
                // The distance is measured straight from the press point, not along the path: with
                // a threshold of 10, a move from (100, 100) to (106, 108) is exactly 10 long and
                // starts the drag. Moving back does not end it.
                if (!dragging_ && dragOwner_ != nullptr &&
                    (event.screen - pressScreen_).length() >= dragThreshold) {
                    dragging_ = true;
                    deliverDrag(event.screen,
                                [](DragHandler& h, const DragEvent& e) { h.onBeginDrag(e); });
                }
                // Not an else branch: the move that begins the drag is also delivered as its first
                // onDrag.
                if (dragging_) {
                    deliverDrag(event.screen,
                                [](DragHandler& h, const DragEvent& e) { h.onDrag(e); });
                } else if (under != hovered_) {
                    // Recorded even when nothing is under the pointer, so that coming back to the
                    // same object enters it again.
                    hovered_ = under;
                    if (under != nullptr) {
                        deliver(*under, event,
                                [](Component& c, const PointerEvent& e) { c.onPointerEnter(e); });
                    }
                }
                break;
            case PointerEvent::Kind::Up:
                if (dragging_) {
                    deliverDrag(event.screen,
                                [](DragHandler& h, const DragEvent& e) { h.onEndDrag(e); });
                    event.over = nullptr;  // released by the drag, not over the pressed object
                }
                dragOwner_ = nullptr;
                dragging_ = false;
                if (pressed_ != nullptr) {
                    // Cleared before the hook runs, so the router no longer holds the object while
                    // its release handlers act.
                    Object* target = pressed_;
                    pressed_ = nullptr;
                    deliver(*target, event,
                            [](Component& c, const PointerEvent& e) { c.onPointerUp(e); });
                }
                hovered_ = nullptr;
                break;
        }
    }
}

void PointerRouter::forget(const Object& object) {
    if (pressed_ != nullptr && pressed_->isDescendantOf(object))
        pressed_ = nullptr;
    if (hovered_ != nullptr && hovered_->isDescendantOf(object))
        hovered_ = nullptr;
    // The dragging flag stays set when the owner goes in mid-drag: later moves then reach no
    // handler and enter nothing, and the release still arrives with no object under it, so it does
    // not click.
    if (dragOwner_ != nullptr && dragOwner_->isDescendantOf(object))
        dragOwner_ = nullptr;
}

}  // namespace platform
