#pragma once
// UI elements live on objects under a Canvas. Their object's localPosition is in canvas units
// (720 x 1280, origin top left, y down) relative to the parent element's centre, and `size` is the
// element's width and height; the element is centred on its position.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class UiElement : public Component {
public:
    Vector2 size{100, 100};
    bool raycastTarget = false;  // whether a press on it is taken by the UI (buttons, toggles, blockers)

    // Centre in canvas units (the sum of the positions up to the canvas).
    Vector2 CanvasCenter() const;
    bool Contains(Vector2 canvasPoint) const;
};

}  // namespace engine
