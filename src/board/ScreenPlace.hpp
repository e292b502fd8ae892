#pragma once
#include "platform/core/Math.hpp"

namespace platform {
class Object;
struct Screen;
}  // namespace platform

// Places interface elements by where they are on the canvas rather than by their anchored
// position, which is relative to their parent's rectangle.
namespace plumtrel::screenPlace {

// Where the element's pivot is on its canvas, in canvas units.
platform::Vec2 pivotOnCanvas(const platform::Object& element, const platform::Screen& screen);
// The anchored position that puts the element's pivot at `canvasPoint`.
platform::Vec2 anchoredPositionAt(const platform::Object& element, platform::Vec2 canvasPoint,
                                  const platform::Screen& screen);
// The horizontal centre of the element's canvas, in canvas units.
float canvasCentreX(const platform::Object& element, const platform::Screen& screen);
// Moves the element under `newParent`, keeping its place and size on screen.
void reparentKeepingPlace(platform::Object& element, platform::Object& newParent,
                          const platform::Screen& screen);

}  // namespace plumtrel::screenPlace
