/*
 * Turns the canvas's scale settings and the screen size into pixels per canvas unit, with
 * fallbacks that keep the result usable as a divisor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Canvas::ScaleFactorFor(const glm::vec2& screenPixels) const {
    if (ScaleMode == CanvasScaleMode::ConstantPixelSize) return ScaleFactor > 0.0f ? ScaleFactor : 1.0f;
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screenPixels.x <= 0.0f ||
        screenPixels.y <= 0.0f) {
        return 1.0f;
    }
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenPixels.x / ReferenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / ReferenceResolution.y);
    // A 2160 by 1920 screen against 1080 by 1920 gives logs 1 and 0, so match 0.5 yields 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
