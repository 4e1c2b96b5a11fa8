#pragma once
// Letterbox: how the canvas sits in a target of any pixel size. The canvas keeps its 9:16
// shape, is scaled as large as fits and centred; what is left over on the sides (or top and bottom)
// is bar, filled with the camera's background colour. Input goes the other way with ToCanvas.
//
//   const Letterbox box = Letterbox::Fit(windowWidth, windowHeight);
//   engine::Input::QueuePointerDown(box.ToCanvas({mouseX, mouseY}));

#include "platform/core/Math.h"

namespace engine {

struct Letterbox {
    float scale = 1;    // target pixels per canvas unit
    float offsetX = 0;  // where the canvas's top-left corner lands in the target
    float offsetY = 0;
    int targetWidth = static_cast<int>(CanvasWidth);
    int targetHeight = static_cast<int>(CanvasHeight);

    // A target of zero or negative size (a minimised window) gets scale 0: nothing is visible.
    static Letterbox Fit(int targetWidth, int targetHeight);

    Vector2 ToTarget(Vector2 canvas) const {
        return {offsetX + canvas.x * scale, offsetY + canvas.y * scale};
    }
    Vector2 ToCanvas(Vector2 target) const;

    // The canvas's rectangle in target pixels, rounded outwards to whole pixels.
    struct PixelRect {
        int x, y, w, h;
    };
    PixelRect Viewport() const;
};

}  // namespace engine
