#pragma once
#include "platform/core/Component.hpp"

namespace platform {
class Text;
}

namespace plumtrel {

// Writes the board's score multiplier on its badge ("x2", "x3") while it is above 1, so the
// badge that pops up after a valid word says what it is worth. The board empties the label
// when it resets the multiplier.
class MultiplierCaption : public platform::Behaviour<MultiplierCaption> {
  public:
    platform::Text* label = nullptr;  // the badge's label: the board's multiplierText

    // Engine hooks.
    void update() override;
};

}  // namespace plumtrel
