/*
 * Passes a release over the button's own object on to onClick.
 */
#include "platform/ui/Button.hpp"

#include "platform/core/Input.hpp"

namespace platform {

void Button::onPointerUp(const PointerEvent& event) {
    if (interactable && event.over == &object() && onClick)
        onClick();
}

}  // namespace platform
