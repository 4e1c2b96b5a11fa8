#pragma once
// 2D colliders for touch hit tests. The collider's tag is its scene object's tag; switching the
// component off (SetEnabled(false)) takes it out of every hit test at once.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 offset;  // from the object's world position, in world units
    virtual bool OverlapPoint(Vector2 world) const = 0;
    // The smallest circle round its centre that holds the whole collider, in world units.
    virtual float Reach(Vector2& centre) const = 0;
    const std::string& tag() const { return gameObject().tag; }
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};  // world units, scaled by the object's scale
    bool OverlapPoint(Vector2 world) const override;
    float Reach(Vector2& centre) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // world units, scaled by the object's larger scale axis
    bool OverlapPoint(Vector2 world) const override;
    float Reach(Vector2& centre) const override;
};

}  // namespace engine
