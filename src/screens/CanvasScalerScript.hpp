#pragma once
#include "platform/core/Component.hpp"

namespace plumtrel {

// Chooses once, when it is created, whether the interface scaler on its object scales with the
// screen's width or its height: screens with a diagonal of more than 8 inches (tablets) scale
// with the height, smaller ones (phones) with the width.
class CanvasScalerScript : public platform::Behaviour<CanvasScalerScript> {
  public:
    // The scaler's match-width-or-height value for a screen: 1 (height) above 8 inches, else
    // 0 (width). A screen that reports 0 dots per inch counts as infinitely large.
    static float matchFor(int width, int height, float dpi);

    void fixSizing();
    void created() override;
};

}  // namespace plumtrel
