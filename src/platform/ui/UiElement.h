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

class UiElement : public Component {
public:
    Vector2 size{100, 100};
    bool raycastTarget = false;  // whether a press on it is taken by the UI (buttons, toggles, blockers)

    // The nearest canvas at or above this element's object; nullptr when it is under none.
    Canvas* canvas() const;
    // Centre relative to the canvas origin (the scaled sum of the positions up to the canvas).
    Vector2 CanvasCenter() const;
    // The product of the scales from this object up to the canvas (the canvas object excluded).
    Vector2 CanvasScale() const;
    // Width and height after CanvasScale, made positive.
    Vector2 ScaledSize() const;
    // Whether a canvas point falls in the (unrotated) rectangle of the element.
    bool Contains(Vector2 canvasPoint) const;
};

}  // namespace engine
