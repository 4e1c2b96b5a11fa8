/*
 * Closes the quit dialog by deactivating its own object, or passes the quit on to the device
 * layer.
 */
#include "round/MenuPauseController.h"

#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"

namespace tumbleton {

void MenuPauseController::Quit() {
    engine::Device::RequestQuit();
}

void MenuPauseController::Continue() {
    gameObject().SetActive(false);
}

}  // namespace tumbleton
