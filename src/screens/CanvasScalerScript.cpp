/*
 * Recomputes the canvas scaler's match value from the current screen size on creation, on enabling
 * and in each update, all through fixSizing; an object without a scaler is left alone.
 */
#include "screens/CanvasScalerScript.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/CanvasScaler.hpp"

namespace plumtrel {

float CanvasScalerScript::matchFor(int width, int height, platform::Vec2 reference) {
    // width / height > reference.x / reference.y, without dividing by zero.
    const double screenAcross = static_cast<double>(width) * reference.y;
    // For a 1080 x 1920 layout on a 1200 x 1920 screen, 2304000 exceeds 2073600, giving 1; equal
    // products give 0.
    const double layoutAcross = static_cast<double>(height) * reference.x;
    return screenAcross > layoutAcross ? 1.0f : 0.0f;
}

void CanvasScalerScript::fixSizing() {
    const platform::Screen& screen = engine().screen();
    if (auto* scaler = object().get<platform::CanvasScaler>())
        scaler->matchWidthOrHeight =
            matchFor(screen.width, screen.height, scaler->referenceResolution);
}

void CanvasScalerScript::created() {
    fixSizing();
}

void CanvasScalerScript::onEnable() {
    fixSizing();
}

void CanvasScalerScript::update() {
    fixSizing();
}

}  // namespace plumtrel
