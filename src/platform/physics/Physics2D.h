#pragma once
// Hit tests over the loaded scene's colliders.

#include "platform/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D final {
public:
    // The top-most enabled collider at a world point: the one nearest the camera (smallest world z),
    // and among equals the one created last. nullptr when there is none.
    static Collider2D* OverlapPoint(Vector2 world);

    static constexpr float Gravity = -9.81f;   // world units per second squared
    static constexpr float ForceStep = 0.02f;  // a force acts for one step of this length
};

}  // namespace engine
