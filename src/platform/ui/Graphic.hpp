#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// Something the interface pass draws: an image or a text label, with a colour and the flag
// that lets it catch presses.
class Graphic : public Component {
  public:
    Color color = Color::white();  // tint with alpha
    bool raycastTarget = true;     // presses on it stop here (and go to its object)

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace platform
