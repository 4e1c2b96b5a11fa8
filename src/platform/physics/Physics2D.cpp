#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

namespace engine {

namespace {

// Keeps the top-most of the colliders offered, in creation order, that hold the point: the one nearest
// the camera (smallest world z), and among equals the later one.
struct TopMost {
    Vector2 world;
    Collider2D* best = nullptr;
    float bestZ = 0;

    void Offer(Collider2D& c) {
        if (!c.OverlapPoint(world)) return;
        const float z = c.gameObject().position().z;
        if (!best || z <= bestZ) {
            best = &c;
            bestZ = z;
        }
    }
};

// The square of the distance from p to the nearest point of the stretch a..b.
float SquaredDistanceToStretch(Vector2 p, Vector2 a, Vector2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.f, 1.f) : 0;
    const float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    Scene* scene = Engine::ActiveScene();
    if (!scene) return nullptr;
    TopMost top{world};
    scene->ForEach<Collider2D>([&](Collider2D& c) { top.Offer(c); });
    return top.best;
}

StretchHits::StretchHits(Vector2 a, Vector2 b, float margin) {
    Scene* scene = Engine::ActiveScene();
    if (!scene) return;
    scene->ForEach<Collider2D>([&](Collider2D& c) {
        Vector2 centre;
        const float reach = c.Reach(centre);
        const float within = reach + margin;
        if (SquaredDistanceToStretch(centre, a, b) <= within * within) near_.push_back({&c, centre, within});
    });
}

Collider2D* StretchHits::OverlapPoint(Vector2 world) const {
    TopMost top{world};
    for (const Near& n : near_) {
        const float dx = world.x - n.centre.x, dy = world.y - n.centre.y;
        if (dx * dx + dy * dy > n.reach * n.reach) continue;
        if (n.collider->isActiveAndEnabled()) top.Offer(*n.collider);
    }
    return top.best;
}

}  // namespace engine
