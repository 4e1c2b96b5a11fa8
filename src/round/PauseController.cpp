#include "round/PauseController.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "profile/Attributes.h"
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
        // Straight to the menu until the loading screen is there to go through.
        engine::Engine::LoadScene("MainMenu");
        Attributes::LoadInitData();
    } else if (scene().name() == "MainMenu") {
        engine::Device::RequestQuit();
    }
}
