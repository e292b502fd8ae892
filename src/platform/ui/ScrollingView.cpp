/*
 * Passes drag events and frame time to the Scroller, which keeps the motion, while subclasses
 * supply the units through fingerOf() and itemLength().
 */
#include "platform/ui/ScrollingView.hpp"

#include "platform/core/Engine.hpp"

namespace platform {

void ScrollingView::update() {
    scroller_.update(static_cast<float>(engine().time().deltaTime()), engine().tweens());
}

void ScrollingView::onDisable() {
    onEndDrag({});
}

void ScrollingView::onDestroy() {
    scroller_.stop(engine().tweens());
}

void ScrollingView::onBeginDrag(const DragEvent& event) {
    scroller_.beginDrag(fingerOf(event.pressScreen), engine().tweens());
    dragBegan();
}

void ScrollingView::onDrag(const DragEvent& event) {
    scroller_.dragTo(fingerOf(event.screen), itemLength());
}

void ScrollingView::onEndDrag(const DragEvent&) {
    // onDisable() comes here too, drag or no drag; without one, dragEnded() must not run.
    if (!scroller_.dragging())
        return;
    scroller_.endDrag(engine().tweens());
    dragEnded();
}

}  // namespace platform
