/*
 * Adding a force changes only velocity, and the installed system later turns velocity into
 * movement, stepping the scene's bodies by the frame's time after the routines phase.
 */
#include "platform/physics/Body2D.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

namespace engine {

void Body2D::AddForce(Vector2 force) {
    // Leaving here also keeps the division below from meeting a zero mass.
    if (mass <= 0) return;
    velocity = velocity + force * (Physics2D::ForceStep / mass);
}

void Body2D::Step(float dt) {
    // Velocity changes before position, so a body at rest moves in its first step.
    velocity.y += Physics2D::Gravity * gravityScale * dt;
    SceneObject& o = gameObject();
    Vector3 p = o.position();
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    o.SetPosition(p);
    o.localRotation += angularVelocity * dt;
}

void Body2D::InstallSystem() {
    Engine::AddSystem(Engine::Phase::AfterRoutines, "physics", [](Scene& scene) {
        scene.ForEach<Body2D>([](Body2D& b) { b.Step(Time::deltaTime); });
    });
}

}  // namespace engine
