#include "round/PauseController.h"

#include "menus/LoadingScreen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "profile/Attributes.h"
#include "profile/Scenes.h"
#include "round/GameManager.h"

void PauseController::Open() {
    gameObject().SetActive(true);
}

void PauseController::Continue() {
    gameObject().SetActive(false);
    if (scene().name() == "GamePlay" && GameManager::instance)
        GameManager::instance->SetGameState(GameState::PLAYING);
}

void PauseController::BackMenu() {
    gameObject().SetActive(false);
    if (scene().name() == "GamePlay") {
        LoadingScreen::Load(Scenes::MAIN_MENU);
        Attributes::LoadInitData();
    } else if (scene().name() == "MainMenu") {
        engine::Device::RequestQuit();
    }
}
