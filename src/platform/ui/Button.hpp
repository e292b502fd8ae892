#pragma once
#include <functional>

#include "platform/core/Component.hpp"

namespace platform {

// A pressable control: a release over the object that was pressed calls onClick while the
// button is interactable.
class Button : public Behaviour<Button> {
  public:
    bool interactable = true;       // switched by the screens' fades
    std::function<void()> onClick;  // what the press does (bound by the scene)

    bool handlesPointer() const override { return true; }
    void onPointerUp(const PointerEvent& event) override;
};

}  // namespace platform
