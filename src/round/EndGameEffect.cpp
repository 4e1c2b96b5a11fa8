/*
 * Open activates the object before restarting its clip, and the clip's closing event, bound in
 * Awake, hides the object and then sets RESULT.
 */
#include "round/EndGameEffect.h"

#include "platform/core/SceneObject.h"
#include "round/RoundArt.h"
#include "round/RoundState.h"

namespace tumbleton {

void EndGameEffect::Awake() {
    BindEvent("EndAnimation", [this] { EndAnimation(); });
}

void EndGameEffect::Open() {
    gameObject().SetActive(true);
    RoundArt::RestartAnimation(gameObject());
}

void EndGameEffect::EndAnimation() {
    gameObject().SetActive(false);
    RoundState::Set(GameState::RESULT);
}

}  // namespace tumbleton
