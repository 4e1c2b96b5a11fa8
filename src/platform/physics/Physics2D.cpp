#include "platform/physics/Physics2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    Scene* scene = Engine::ActiveScene();
    if (!scene) return nullptr;
    Collider2D* best = nullptr;
    float bestZ = 0;
    // Creation order: among colliders at the same depth the later one wins.
    scene->ForEach<Collider2D>([&](Collider2D& c) {
        if (!c.OverlapPoint(world)) return;
        const float z = c.gameObject().position().z;
        if (!best || z <= bestZ) {
            best = &c;
            bestZ = z;
        }
    });
    return best;
}

}  // namespace engine
