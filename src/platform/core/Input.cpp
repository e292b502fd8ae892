/*
 * Collects what backends queue between frames and turns it into one frame's input. beginFrame
 * replaces the typed text, keys and pointer events, so each lasts a single frame, while held_,
 * heldPointer_ and position_ carry over so that a press can span several.
 */
#include "platform/core/Input.hpp"

namespace platform {

void Input::queuePointer(PointerEvent event) {
    queuedPointer_.push_back(event);
}
void Input::queueCharacter(char character) {
    queuedTyped_.push_back(character);
}
void Input::queueKey(Key key) {
    queuedKeys_.insert(key);
}

void Input::beginFrame() {
    typed_ = std::move(queuedTyped_);
    queuedTyped_.clear();
    keys_ = std::move(queuedKeys_);
    queuedKeys_.clear();
    pointer_.clear();
    // With multi-touch off, Down 0, Down 1, Move 0, Up 0 leaves Down 0, Move 0, Up 0.
    for (const PointerEvent& event : queuedPointer_) {
        bool isHeldFinger = event.pointer == heldPointer_;
        if (!multiTouch_ && held_ && !isHeldFinger)
            continue;  // one touch at a time
        if (!held_ && event.kind != PointerEvent::Kind::Down) {
            position_ = event.screen;  // hovering mouse: track it, nothing to route
            continue;
        }
        if (event.kind == PointerEvent::Kind::Down) {
            if (held_)
                continue;  // a second press of the same finger without a release
            held_ = true;
            heldPointer_ = event.pointer;
        } else if (event.kind == PointerEvent::Kind::Up) {
            held_ = false;
            heldPointer_ = -1;
        }
        position_ = event.screen;
        pointer_.push_back(event);
    }
    queuedPointer_.clear();
}

// Leaves this frame's pointer events in place.
void Input::takeKeys() {
    typed_.clear();
    keys_.clear();
}

}  // namespace platform
