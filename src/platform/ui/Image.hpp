#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {

// An interface image: a rounded rectangle, circle or ring in its colour or a vertical gradient,
// optionally filled only in part (radially for dials and rings, horizontally for bars).
class Image : public Graphic {
  public:
    enum class Shape { RoundedRect, Circle, Ring, Sprite };
    enum class Fill { Whole, Radial, Horizontal, Vertical };

    // A vertical gradient, drawn for the plain shapes: `color` at the bottom, this colour at
    // the top (its alpha follows color's, so fades work as for one colour).
    std::optional<Color> topColor;
    std::string sprite;                // named artwork for Shape::Sprite ("badge-coin", ...)
    Shape shape = Shape::RoundedRect;  // how the renderer draws it
    float cornerRadius = 24.0f;        // rounded corners, in canvas units
    Fill fill = Fill::Whole;           // how fillAmount cuts it
    float fillAmount = 1.0f;           // 0..1 of the fill that shows
    bool fillClockwise = true;         // direction of a radial fill

    std::unique_ptr<Component> clone() const override { return std::make_unique<Image>(*this); }
};

}  // namespace platform
