/*
 * Builds the canvases, plates, labels and buttons that covers over the game are made of. The
 * pieces stack: a button is a plate with a label, and a plate is an element with an image. They
 * hand back references into the engine's object tree, so a caller removes a whole cover by
 * destroying its canvas.
 */
#include "platform/sdk/CoverParts.hpp"

#include "platform/core/Covers.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace platform::cover {

Object& canvas(Engine& engine, const std::string& name, Color backdrop) {
    Object& root = engine.create(name);
    // Scene changes leave this object alone, so whoever asked for the canvas has to destroy it.
    engine.keepAcrossScenes(root);
    root.makeRect();
    auto& scaler = root.add<CanvasScaler>();
    scaler.sortOrder = kSortOrder;
    scaler.showWhole = true;  // a card or dialog fits a screen on its side too
    // The backdrop is made first, which puts it behind everything added later and lets callers
    // reach it as child 0.
    Object& dim = root.createChild(name + "Backdrop");
    RectTransform& rect = dim.makeRect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // With the anchors on opposite corners, a zero delta means exactly the size of the canvas.
    rect.sizeDelta = {0, 0};
    auto& image = dim.add<Image>();
    image.color = backdrop;
    image.cornerRadius = 0;
    return root;
}

Object& element(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    Object& object = parent.createChild(name);
    object.makeRect().sizeDelta = size;
    object.setAnchoredPosition(position);
    return object;
}

Image& plate(Object& parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
    auto& image = element(parent, name, position, size).add<Image>();
    image.color = color;
    return image;
}

Text& label(Object& parent, const std::string& name, const std::string& text, float fontSize,
            Vec2 position, Vec2 size, Color color) {
    auto& label = element(parent, name, position, size).add<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Object& button(Object& parent, const std::string& name, const std::string& caption, Vec2 position,
               Vec2 size, Color color, Color ink, std::function<void()> onClick) {
    Image& image = plate(parent, name, position, size, color);
    // Half the height as radius gives fully round ends.
    image.cornerRadius = size.y * 0.5f;
    Object& object = image.object();
    // The covers registry is held by reference and hears of the press before the button's own
    // action runs, which may tear the cover down.
    object.add<Button>().onClick = [&covers = parent.engine().covers(),
                                    onClick = std::move(onClick)] {
        covers.buttonPressed();
        onClick();
    };
    label(object, name + "Text", caption, size.y * 0.42f, {}, size, ink);
    return object;
}

Image& hitArea(Object& control, Vec2 size) {
    return plate(control, control.name() + "HitArea", {}, size, Color::white().withAlpha(0.0f));
}

void popIn(Engine& engine, Object& element) {
    // Starts at 80 percent of full size, and the tween brings it to 1 in 0.2 seconds.
    element.transform.localScale = {0.8f, 0.8f, 1.0f};
    engine.tweens()
        .scale(element, Vec3::one(), 0.2f)
        .setEase(Ease::OutQuad)
        .setIgnoreTimeScale(true);
}

}  // namespace platform::cover
