/*
 * Scales the canvas uniformly to fit a target and centres it, then uses that scale and offset to
 * map points back and to give the covered pixels.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int targetWidth, int targetHeight) {
    Letterbox box;
    box.targetWidth = targetWidth;
    box.targetHeight = targetHeight;
    if (targetWidth <= 0 || targetHeight <= 0) {
        box.scale = 0;
        box.offsetX = box.offsetY = 0;
        return box;
    }
    // The smaller ratio keeps the whole canvas visible: 720 x 1280 in a 1440 x 1280 target gets
    // scale 1 and offsetX 360.
    box.scale = std::min(targetWidth / CanvasWidth, targetHeight / CanvasHeight);
    box.offsetX = (targetWidth - CanvasWidth * box.scale) / 2;
    box.offsetY = (targetHeight - CanvasHeight * box.scale) / 2;
    return box;
}

Vector2 Letterbox::ToCanvas(Vector2 target) const {
    // An empty target has scale 0, so the canvas centre is returned instead of dividing by it.
    if (scale <= 0) return {CanvasWidth / 2, CanvasHeight / 2};
    return {(target.x - offsetX) / scale, (target.y - offsetY) / scale};
}

Letterbox::PixelRect Letterbox::Viewport() const {
    // Edges round outwards, so partly covered pixels are included.
    const int x0 = static_cast<int>(std::floor(offsetX));
    const int y0 = static_cast<int>(std::floor(offsetY));
    const int x1 = static_cast<int>(std::ceil(offsetX + CanvasWidth * scale));
    const int y1 = static_cast<int>(std::ceil(offsetY + CanvasHeight * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
