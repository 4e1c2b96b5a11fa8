#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

namespace engine {
namespace {
Camera* mainCamera = nullptr;
}

Camera* Camera::main() {
    if (mainCamera && mainCamera->IsAlive()) return mainCamera;
    Scene* scene = Engine::ActiveScene();
    mainCamera = scene ? scene->FindObjectOfType<Camera>() : nullptr;
    return mainCamera;
}

void Camera::Awake() { mainCamera = this; }

void Camera::OnDestroy() {
    if (mainCamera == this) mainCamera = nullptr;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 canvas) const {
    const Vector3 c = gameObject().position();
    const float ppu = PixelsPerUnit();
    return {c.x + (canvas.x - CanvasWidth / 2) / ppu, c.y - (canvas.y - CanvasHeight / 2) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = gameObject().position();
    const float ppu = PixelsPerUnit();
    return {CanvasWidth / 2 + (world.x - c.x) * ppu, CanvasHeight / 2 - (world.y - c.y) * ppu};
}

}  // namespace engine
