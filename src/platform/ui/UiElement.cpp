#include "platform/ui/UiElement.h"

#include "platform/ui/Canvas.h"

namespace engine {

Vector2 UiElement::CanvasCenter() const {
    // Positions add up from this object to the canvas root (the canvas object's own position is its origin).
    Vector2 at{};
    for (const SceneObject* o = &gameObject(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) break;
        at = at + Vector2{o->localPosition.x, o->localPosition.y};
    }
    return at;
}

bool UiElement::Contains(Vector2 p) const {
    const Vector2 c = CanvasCenter();
    const Vector3 s = gameObject().lossyScale();
    const float halfW = size.x * s.x / 2, halfH = size.y * s.y / 2;
    return p.x >= c.x - halfW && p.x <= c.x + halfW && p.y >= c.y - halfH && p.y <= c.y + halfH;
}

}  // namespace engine
