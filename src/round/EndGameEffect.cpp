#include "round/EndGameEffect.h"

#include "platform/core/SceneObject.h"
#include "round/GameManager.h"
#include "round/RoundArt.h"

void EndGameEffect::Awake() {
    BindEvent("EndAnimation", [this] { EndAnimation(); });
}

void EndGameEffect::Open() {
    gameObject().SetActive(true);
    RoundArt::RestartAnimation(gameObject());
}

void EndGameEffect::EndAnimation() {
    gameObject().SetActive(false);
    if (GameManager::instance) GameManager::instance->SetGameState(GameState::RESULT);
}
