#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace plumtrel {

// Keeps the interface scaler on its object showing the whole of its reference layout: on a
// screen narrower than the layout's aspect the interface scales with the screen's width, on a
// wider one with its height, so that neither side of the layout is cut off. It looks again
// every frame, since the screen's size can change after the canvas is built (a browser's page
// reports its canvas only once the first scene stands, and a window or phone may turn).
class CanvasScalerScript : public platform::Behaviour<CanvasScalerScript> {
  public:
    // The scaler's match-width-or-height value that fits a layout of `reference` units on a
    // screen of `width` x `height` pixels: 0 (width) when the screen is as narrow as the
    // layout or narrower, else 1 (height).
    static float matchFor(int width, int height, platform::Vec2 reference);

    void fixSizing();
    void created() override;
    void onEnable() override;
    void update() override;
};

}  // namespace plumtrel
