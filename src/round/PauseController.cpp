/*
 * Shows or hides the pause panel by switching its own object, and picks what else a button does by
 * the loaded scene's name.
 */
#include "round/PauseController.h"

#include "menus/LoadingScreen.h"
#include "menus/Scenes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "profile/Attributes.h"
#include "round/GameManager.h"

namespace tumbleton {

void PauseController::Open() {
    gameObject().SetActive(true);
}

void PauseController::Continue() {
    gameObject().SetActive(false);
    if (scene().name() == Scenes::GAME_PLAY && GameManager::instance) GameManager::instance->ContinueRound();
}

void PauseController::BackMenu() {
    gameObject().SetActive(false);
    // The menu's loading is asked for before the profile is reloaded. In a scene other than these
    // two, the button only closes the panel.
    if (scene().name() == Scenes::GAME_PLAY) {
        LoadingScreen::Load(Scenes::MAIN_MENU);
        Attributes::LoadInitData();
    } else if (scene().name() == Scenes::MAIN_MENU) {
        engine::Device::RequestQuit();
    }
}

}  // namespace tumbleton
