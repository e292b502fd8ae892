/*
 * Builds the pieces of the screens as objects and components that start transparent. faded and
 * fadedLabel set the alpha to zero, backdrop and button build on them, and part makes the placed
 * child on which hitArea and button put their image or label.
 */
#include "screens/ScreenParts.hpp"

#include "board/Palette.hpp"
#include "commands/GUI_Btns.hpp"
#include "platform/ui/Button.hpp"

namespace plumtrel::screen_parts {

using platform::Image;
using platform::Object;
using platform::Text;

namespace {
constexpr float kHidden = 0.0f;
}

Object& part(Object& parent, std::string name, platform::Vec2 centre, platform::Vec2 size) {
    Object& made = parent.createChild(std::move(name));
    made.makeRect().sizeDelta = size;
    made.setAnchoredPosition(centre);
    return made;
}

Image& backdrop(Object& canvas, std::string name) {
    Object& made = canvas.createChild(std::move(name));
    auto& stretch = made.makeRect();
    // Anchors at opposite corners with a zero sizeDelta make the rectangle follow the canvas size.
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 1};
    stretch.sizeDelta = {0, 0};
    return faded(made, palette::panel, 0);
}

Image& faded(Object& holder, platform::Color color, float cornerRadius) {
    Image& made = holder.add<Image>();
    made.color = color.withAlpha(kHidden);
    made.cornerRadius = cornerRadius;
    made.raycastTarget = false;
    return made;
}

Text& fadedLabel(Object& holder, std::string shown, float fontSize, platform::Color color) {
    Text& made = holder.add<Text>();
    made.text = std::move(shown);
    made.fontSize = fontSize;
    made.color = color.withAlpha(kHidden);
    return made;
}

Image& hitArea(Object& control, platform::Vec2 size) {
    Image& made = part(control, control.name() + "HitArea", {}, size).add<Image>();
    // raycastTarget is not switched off as in faded: this plate is there to catch presses though
    // it is invisible.
    made.color = palette::white.withAlpha(0.0f);
    return made;
}

BuiltButton button(Object& holder, platform::Color color, std::string caption, float fontSize,
                   void (GUI_Btns::*command)()) {
    // The holder needs its rectangle before this call, since rect() is dereferenced; half the
    // height as radius rounds the ends fully, 60 for a height of 120.
    Image& plate = faded(holder, color, holder.rect()->sizeDelta.y * 0.5f);
    GUI_Btns& commands = holder.add<GUI_Btns>();
    auto& press = holder.add<platform::Button>();
    press.interactable = false;
    // Captures commands by reference, so the holder must keep its GUI_Btns as long as the button
    // can be pressed.
    press.onClick = [&commands, command] { (commands.*command)(); };
    Object& text = part(holder, holder.name() + "Text", {}, holder.rect()->sizeDelta);
    return {plate, fadedLabel(text, std::move(caption), fontSize, palette::white)};
}

}  // namespace plumtrel::screen_parts
