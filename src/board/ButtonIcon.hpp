#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class Graphic;
class Object;
}  // namespace platform

namespace plumtrel {

// A drawn icon on a round button: thick strokes with round ends, in the icon's colour and at
// the alpha of the button's plate, so that it fades in and out with the button.
class ButtonIcon : public platform::Behaviour<ButtonIcon> {
  public:
    enum class Kind {
        Check,    // a tick
        Shuffle,  // two crossing arrows
        Bolt,     // a lightning bolt
    };

    const platform::Graphic* plate = nullptr;  // the button's image, whose alpha the icon keeps
    platform::Color color;                     // the strokes' colour when the plate shows

    // Engine hooks.
    void update() override;
};

// Adds an icon of `size` canvas units centred at `centre` of `button`.
ButtonIcon& addButtonIcon(platform::Object& button, ButtonIcon::Kind kind, platform::Vec2 centre,
                          float size, platform::Color color);

}  // namespace plumtrel
