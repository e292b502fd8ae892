#pragma once
#include <vector>

#include "platform/core/Component.hpp"

namespace platform {
class Image;
}

namespace plumtrel {

// The picture behind a screen opened over the menu: the selected world's postcard, drawn anew
// each time the screen opens (the selection may have moved to another world) and faded with
// the screen. It fills its object's rectangle as the screen lays it out when it shows, and is
// clipped to it.
class ScreenBackdrop : public platform::Behaviour<ScreenBackdrop> {
  public:
    // Draws world `worldIndex` (0-based) and fades it in over `seconds`.
    void show(int worldIndex, float seconds);
    void hide(float seconds);  // fades it out; it is drawn anew at the next show

    const std::vector<platform::Image*>& drawn() const { return drawn_; }

  private:
    std::vector<platform::Image*> drawn_;  // the picture's images, in drawing order
};

}  // namespace plumtrel
