/*
 * Keeps one shared handle to the main camera, set on waking and refilled by a scene search when it
 * is stale, and converts between canvas and world points.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

namespace engine {
namespace {

// A checked handle, so a camera destroyed without its OnDestroy having run is never dereferenced.
Ref<Camera>& MainCamera() {
    static Ref<Camera> camera;
    return camera;
}

}  // namespace

Camera* Camera::main() {
    Ref<Camera>& camera = MainCamera();
    if (camera && camera->gameObject().activeInHierarchy()) return camera.Get();
    Scene* scene = Engine::ActiveScene();
    // The search result replaces the handle, so the next call skips the search while that camera
    // stays active.
    camera = scene ? scene->FindObjectOfType<Camera>() : nullptr;
    return camera.Get();
}

void Camera::Awake() {
    MainCamera() = this;
}

void Camera::OnDestroy() {
    // Destroying an older camera must not clear a newer one's claim.
    if (MainCamera() == this) MainCamera().Reset();
}

Vector3 Camera::ScreenToWorldPoint(Vector2 canvas) const {
    const Vector3 c = gameObject().position();
    const float ppu = PixelsPerUnit();
    // Canvas y grows downwards and world y upwards, hence the minus: canvas y 0 gives c.y +
    // orthographicSize.
    return {c.x + (canvas.x - CanvasWidth / 2) / ppu, c.y - (canvas.y - CanvasHeight / 2) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = gameObject().position();
    const float ppu = PixelsPerUnit();
    return {CanvasWidth / 2 + (world.x - c.x) * ppu, CanvasHeight / 2 - (world.y - c.y) * ppu};
}

}  // namespace engine
