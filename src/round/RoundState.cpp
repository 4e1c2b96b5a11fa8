/*
 * Forwards to the state machine in GameManager's slot, looked up on each call, and keeps no state
 * itself.
 */
#include "round/RoundState.h"

#include "round/GameManager.h"

namespace tumbleton {

namespace RoundState {

bool Exists() {
    return static_cast<bool>(GameManager::instance);
}

GameState Current() {
    return GameManager::instance ? GameManager::instance->gameState : GameState::PLAYING;
}

void Set(GameState state) {
    if (GameManager::instance) GameManager::instance->SetGameState(state);
}

// Differs from comparing Current() with PLAYING: without a round Current() gives PLAYING, but this
// gives false.
bool IsPlaying() {
    return GameManager::instance && GameManager::instance->gameState == GameState::PLAYING;
}

BlockObserver* Observer() {
    return GameManager::instance.Get();
}

}  // namespace RoundState

}  // namespace tumbleton
