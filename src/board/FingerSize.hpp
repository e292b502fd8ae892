#pragma once

namespace plumtrel {

// The least width and height of a button on the game's 1080 x 1920 reference canvas: 48 CSS
// pixels, a fingertip, on a phone 360 CSS pixels wide, where a canvas unit is a third of a CSS
// pixel. The board, the race read-outs and the screens all size their buttons by it.
constexpr float kFinger = 150.0f;

}  // namespace plumtrel
