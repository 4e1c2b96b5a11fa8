/*
 * Turns pointer input into control of one particle emitter: press plays it, holding moves it and
 * release stops it. Without an emitter it does nothing.
 */
#include "effects/MouseFollow.h"

#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"

namespace tumbleton {

void MouseFollow::Start() {
    if (effect) effect->Stop();
}

void MouseFollow::Update() {
    if (!effect) return;
    if (engine::Input::GetMouseButtonDown()) effect->Play();
    if (engine::Input::GetMouseButton()) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            // The camera is orthographic: its view ray through the pointer runs straight along z.
            engine::Vector3 at = camera->ScreenToWorldPoint(engine::Input::mousePosition());
            // Replaces the converted depth. With the camera at z = -10 and a distance of 10, the
            // trail lies at z = 0.
            at.z = camera->gameObject().position().z + distance;
            effect->gameObject().SetPosition(at);
        }
    }
    if (engine::Input::GetMouseButtonUp()) effect->Stop();
}

}  // namespace tumbleton
