#pragma once
// UI elements live on objects under a Canvas. Their object's localPosition is in canvas units
// (720 x 1280, origin top left, y down) relative to the parent element's centre, and `size` is the
// element's width and height; the element is centred on its position. The canvas object's own position
// is the origin. Scales multiply down the hierarchy: a parent's scale scales its children's positions
// and sizes (a popup's scale pop). On a world-space canvas the same numbers are world units, y up.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Canvas;

// A rectangle in canvas units.
struct CanvasRect {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Contains(Vector2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    // The common part; empty (right <= left or bottom <= top) when they do not meet.
    CanvasRect Intersect(const CanvasRect& o) const;
};

class UiElement : public Component {
public:
    Vector2 size{100, 100};
    bool raycastTarget = false;  // whether a press on it is taken by the UI (buttons, toggles, blockers)
    // Everything under this element's object is drawn and touched only inside the element's rectangle
    // (the rows of a scrolling list).
    bool maskChildren = false;
    // The shade of a modal panel (pause, results, dialogs): while it is shown, the whole pointer belongs
    // to the UI. No press, drag or release reaches the world beneath (the board), wherever on the screen
    // it happens, a touch that began before the panel opened included; controls still work.
    bool blocksWorld = false;

    // The nearest canvas at or above this element's object; nullptr when it is under none.
    Canvas* canvas() const;
    // Centre relative to the canvas origin (the scaled sum of the positions up to the canvas).
    Vector2 CanvasCenter() const;
    // The product of the scales from this object up to the canvas (the canvas object excluded).
    Vector2 CanvasScale() const;
    // Width and height after CanvasScale, made positive.
    Vector2 ScaledSize() const;
    // The (unrotated) rectangle of the element on the canvas.
    CanvasRect Rect() const;
    // Whether a canvas point falls in that rectangle.
    bool Contains(Vector2 canvasPoint) const;
};

}  // namespace engine
