/*
 * Turns an element's local position, scale and size into a rectangle on its canvas. The position
 * and scale walks both stop short of the canvas object, so its own transform is left out. Nothing
 * is cached: each call reads the hierarchy as it stands.
 */
#include "platform/ui/UiElement.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace engine {
namespace {

bool IsCanvasRoot(const SceneObject& o) {
    return o.GetComponent<Canvas>() != nullptr;
}

}  // namespace

Canvas* UiElement::canvas() const {
    return Canvas::Of(gameObject());
}

Vector2 UiElement::CanvasCenter() const {
    // Walk up from the element: each position is scaled by the scales of the objects above it.
    Vector2 at{};
    for (const SceneObject* o = &gameObject(); o && !IsCanvasRoot(*o); o = o->parent()) {
        Vector2 step{o->localPosition.x, o->localPosition.y};
        // An object's own scale does not move it, only those above do: x 10 under a parent at x
        // 100 with scale 2 gives 10 * 2 + 100 = 120.
        for (const SceneObject* p = o->parent(); p && !IsCanvasRoot(*p); p = p->parent())
            step = {step.x * p->localScale.x, step.y * p->localScale.y};
        at = at + step;
    }
    return at;
}

Vector2 UiElement::CanvasScale() const {
    Vector2 s{1, 1};
    for (const SceneObject* o = &gameObject(); o && !IsCanvasRoot(*o); o = o->parent())
        s = {s.x * o->localScale.x, s.y * o->localScale.y};
    return s;
}

Vector2 UiElement::ScaledSize() const {
    const Vector2 s = CanvasScale();
    // A mirroring (negative) scale would otherwise put left beyond right in Rect, and Contains
    // would reject every point.
    return {std::fabs(size.x * s.x), std::fabs(size.y * s.y)};
}

CanvasRect CanvasRect::Intersect(const CanvasRect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
}

CanvasRect UiElement::Rect() const {
    const Vector2 c = CanvasCenter();
    const Vector2 half = ScaledSize() * 0.5f;
    return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}

bool UiElement::Contains(Vector2 p) const {
    return Rect().Contains(p);
}

}  // namespace engine
