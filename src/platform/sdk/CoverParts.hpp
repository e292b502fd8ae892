#pragma once
#include <functional>  // Required for: std::function
#include <string>

#include "platform/core/Math.hpp"

namespace platform {

class Engine;
class Image;
class Object;
class Text;

// The interface pieces that the local SDKs build their covers from: plain images, labels and
// buttons on a canvas of their own.
namespace cover {

constexpr int kSortOrder = 100;  // above every canvas of the game
// The least width and height of a button on a cover: 48 CSS pixels, a fingertip, on a phone
// 360 CSS pixels wide, where a canvas unit is a third of a CSS pixel.
constexpr float kFinger = 150.0f;

// A canvas drawn above the game's that survives scene changes, with a full-screen backdrop
// that catches every press the cover's own buttons do not take.
Object& canvas(Engine& engine, const std::string& name, Color backdrop);
// An element placed by its centre relative to the centre of its parent.
Object& element(Object& parent, const std::string& name, Vec2 position, Vec2 size);
Image& plate(Object& parent, const std::string& name, Vec2 position, Vec2 size, Color color);
Text& label(Object& parent, const std::string& name, const std::string& text, float fontSize,
            Vec2 position, Vec2 size, Color color);
Object& button(Object& parent, const std::string& name, const std::string& caption, Vec2 position,
               Vec2 size, Color color, Color ink, std::function<void()> onClick);
// An unseen plate of `size` around the middle of a control drawn smaller than a finger: it
// takes the presses for the control.
Image& hitArea(Object& control, Vec2 size);
// Grows the element into view on engine time, so it moves while the game stands still.
void popIn(Engine& engine, Object& element);

}  // namespace cover
}  // namespace platform
