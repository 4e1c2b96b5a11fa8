/*
 * Tests whether a world point lies in an axis-aligned box or a circle and gives each one's
 * enclosing circle, reading the object's placement afresh on every call and adding the offset
 * unscaled.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const auto [p, s] = gameObject().placement();
    // A mirrored object has a negative scale; without abs the half width would be negative and no
    // point could pass.
    const float halfW = std::abs(size.x * s.x) / 2;
    const float halfH = std::abs(size.y * s.y) / 2;
    const float cx = p.x + offset.x, cy = p.y + offset.y;
    return world.x >= cx - halfW && world.x <= cx + halfW && world.y >= cy - halfH && world.y <= cy + halfH;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    const auto [p, s] = gameObject().placement();
    const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    const float dx = world.x - (p.x + offset.x), dy = world.y - (p.y + offset.y);
    return dx * dx + dy * dy <= r * r;
}

float BoxCollider2D::Reach(Vector2& centre) const {
    const auto [p, s] = gameObject().placement();
    centre = {p.x + offset.x, p.y + offset.y};
    // Half the diagonal: a 3 by 4 box reaches 2.5.
    return std::hypot(size.x * s.x, size.y * s.y) / 2;
}

float CircleCollider2D::Reach(Vector2& centre) const {
    const auto [p, s] = gameObject().placement();
    centre = {p.x + offset.x, p.y + offset.y};
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

}  // namespace engine
