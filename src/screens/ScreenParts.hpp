#pragma once
#include <string>

#include "board/FingerSize.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace plumtrel {

class GUI_Btns;

// The pieces the screens are built from, for the 1080 x 1920 reference canvas. Every part
// waits faded out until its screen shows.
namespace screen_parts {

using plumtrel::kFinger;  // the least width and height of a button

// A part placed by its centre relative to the middle of its parent.
platform::Object& part(platform::Object& parent, std::string name, platform::Vec2 centre,
                       platform::Vec2 size);
// A dimming backdrop over the whole of `canvas`, faded out.
platform::Image& backdrop(platform::Object& canvas, std::string name);
// A faded-out image that catches no presses.
platform::Image& faded(platform::Object& holder, platform::Color color, float cornerRadius);
platform::Text& fadedLabel(platform::Object& holder, std::string shown, float fontSize,
                           platform::Color color = platform::Color::white());
// An unseen plate of `size` around the middle of a control drawn smaller than a finger: it
// takes the presses for the control.
platform::Image& hitArea(platform::Object& control, platform::Vec2 size);

// A pill-shaped button with its label as a new child ("<name>Text"), bound to one command of
// its GUI_Btns and not interactable until its screen fades in.
struct BuiltButton {
    platform::Image& plate;
    platform::Text& label;
};
BuiltButton button(platform::Object& holder, platform::Color color, std::string caption,
                   float fontSize, void (GUI_Btns::*command)());

}  // namespace screen_parts
}  // namespace plumtrel
