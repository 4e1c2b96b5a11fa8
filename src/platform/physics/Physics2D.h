#pragma once
// Hit tests over the loaded scene's colliders.

#include <vector>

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

// Hit tests of many points along one stretch from `a` to `b` (a fast finger's way across the board):
// the colliders that reach within `margin` of the stretch are picked once, and each point is tested
// against those alone (those that reach within `margin` of the point itself), with the same answer as
// Physics2D::OverlapPoint. The margin must cover whatever
// may move or grow towards the stretch while its points are tested. Lives for one call, within a tick.
class StretchHits final {
public:
    StretchHits(Vector2 a, Vector2 b, float margin);
    Collider2D* OverlapPoint(Vector2 world) const;

private:
    struct Near {
        Collider2D* collider;
        Vector2 centre;  // where it was when picked, and how far from there it may be hit
        float reach;
    };
    std::vector<Near> near_;  // in creation order
};

}  // namespace engine
