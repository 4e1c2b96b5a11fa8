#include "round/EndGameEffect.h"

#include "platform/core/SceneObject.h"
#include "round/GameManager.h"

void EndGameEffect::Awake() { BindEvent("EndAnimation", [this] { EndAnimation(); }); }

void EndGameEffect::Open() { gameObject().SetActive(true); }

void EndGameEffect::EndAnimation() {
    gameObject().SetActive(false);
    if (GameManager::instance) GameManager::instance->SetGameState(GameState::RESULT);
}
