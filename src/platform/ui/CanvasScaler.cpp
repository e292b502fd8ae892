/*
 * Turns a screen size into a canvas scale and the matching canvas size.
 */
#include "platform/ui/CanvasScaler.hpp"

#include <algorithm>  // Required for: std::min
#include <cmath>      // Required for: std::log2, std::pow

namespace platform {

float CanvasScaler::scaleFactor(float screenWidth, float screenHeight) const {
    // Returning 1 here also keeps canvasSize from dividing by zero.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f)
        return 1.0f;
    if (showWhole)
        return std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
    // Averaging logarithms balances opposite ratios: width 2x and height 0.5x give 1 and -1, so a
    // match of 0.5 yields 2^0 = 1.
    float byWidth = std::log2(screenWidth / referenceResolution.x);
    float byHeight = std::log2(screenHeight / referenceResolution.y);
    return std::pow(2.0f, lerp(byWidth, byHeight, clamp01(matchWidthOrHeight)));
}

Vec2 CanvasScaler::canvasSize(float screenWidth, float screenHeight) const {
    float scale = scaleFactor(screenWidth, screenHeight);
    return {screenWidth / scale, screenHeight / scale};
}

}  // namespace platform
