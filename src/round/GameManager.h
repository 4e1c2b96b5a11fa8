#pragma once
// GameManager: the round state machine of the gameplay scene. Every change of state goes through
// SetGameState, which logs it and runs the reaction of the new state (filling the board when play
// first starts, the advertising steps, the end-of-round animation, the rewards at RESULT).

#include "board/BlockObserver.h"
#include "platform/core/Component.h"
#include "round/GameState.h"

class GameManager final : public engine::Component, public BlockObserver {
public:
    float timeScale = 1;  // imposed on the engine every frame
    static inline GameManager* instance = nullptr;
    int32_t currentScore = 0;
    float effectAvatarToExp = 0;
    float effectAvatarToGold = 0;
    GameState gameState = GameState::PLAYING;

    // Stores the state, logs "Game State: <NAME>" and runs its reaction. Re-entrant; the last call wins.
    void SetGameState(GameState state);
    void CheckGameStateChange();
    // As an observer: the clear has settled, back to PLAYING.
    void Execute() override;

    void Awake() override;
    void OnDestroy() override;
};
