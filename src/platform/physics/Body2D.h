#pragma once
// Body2D: a falling body under gravity. A force given with AddForce acts for one physics step
// (velocity += force / mass * ForceStep), which is how a cleared tile gets its jump.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Body2D final : public Component {
public:
    Vector2 velocity;
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    float mass = 1;

    void AddForce(Vector2 force);
    void Step(float dt);

    // Installs the physics step into the engine's frame (once per process).
    static void InstallSystem();
};

}  // namespace engine
