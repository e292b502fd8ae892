#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// Marks the root of an interface and scales it to the screen: the interface is laid out for
// the reference resolution and scaled by the screen's width, its height, or a blend of both in
// logarithmic space (matchWidthOrHeight 0 = width, 1 = height). With `showWhole` it takes
// whichever of width and height shows the whole reference layout, on a screen of any shape.
class CanvasScaler : public Behaviour<CanvasScaler> {
  public:
    Vec2 referenceResolution{1080.0f, 1920.0f};  // the layout's own size
    float matchWidthOrHeight = 0.0f;             // 0 width, 1 height
    bool showWhole = false;                      // true: the smaller of the two scales
    int sortOrder = 0;                           // higher canvases draw on top

    // Screen pixels per canvas unit for a screen of this size.
    float scaleFactor(float screenWidth, float screenHeight) const;
    // The canvas size in canvas units for a screen of this size.
    Vec2 canvasSize(float screenWidth, float screenHeight) const;
};

}  // namespace platform
