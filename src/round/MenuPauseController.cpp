/*
 * Answers the quit dialog by requesting the app's exit or deactivating its own object.
 */
#include "round/MenuPauseController.h"

#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"

void MenuPauseController::Quit() {
    engine::Device::RequestQuit();
}

void MenuPauseController::Continue() {
    gameObject().SetActive(false);
}
