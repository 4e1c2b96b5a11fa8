/*
 * Point tests in world space built from the object's position and scale; its rotation plays no
 * part, and the offset is added unscaled.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Vector3 p = gameObject().position();
    const Vector3 s = gameObject().lossyScale();
    // A mirrored object has a negative scale, which without the absolute value would give an empty
    // range.
    const float halfW = std::abs(size.x * s.x) / 2;
    const float halfH = std::abs(size.y * s.y) / 2;
    const float cx = p.x + offset.x, cy = p.y + offset.y;
    return world.x >= cx - halfW && world.x <= cx + halfW && world.y >= cy - halfH && world.y <= cy + halfH;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    const Vector3 p = gameObject().position();
    const Vector3 s = gameObject().lossyScale();
    const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    const float dx = world.x - (p.x + offset.x), dy = world.y - (p.y + offset.y);
    // Comparing squares avoids a square root; a point on the rim counts as inside.
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine
