#include "screens/CanvasScalerScript.hpp"

#include <cmath>  // Required for: std::sqrt

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/CanvasScaler.hpp"

namespace plumtrel {

namespace {
constexpr float kLargestPhoneInches = 8.0f;
}

float CanvasScalerScript::matchFor(int width, int height, float dpi) {
    const long long w = width, h = height;
    const float diagonalPixels = std::sqrt(static_cast<float>(w * w) + static_cast<float>(h * h));
    const float inches = diagonalPixels / dpi;  // 0 dpi gives infinity (or NaN for no pixels)
    return inches > kLargestPhoneInches || dpi == 0.0f ? 1.0f : 0.0f;
}

void CanvasScalerScript::fixSizing() {
    const platform::Screen& screen = engine().screen();
    if (auto* scaler = object().get<platform::CanvasScaler>())
        scaler->matchWidthOrHeight = matchFor(screen.width, screen.height, screen.dpi);
}

void CanvasScalerScript::created() {
    fixSizing();
}

}  // namespace plumtrel
