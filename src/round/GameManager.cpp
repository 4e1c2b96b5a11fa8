#include "round/GameManager.h"

#include <string>

#include "board/BoardManager.h"
#include "platform/core/Log.h"

const char* ToString(GameState state) {
    switch (state) {
        case GameState::PLAYING: return "PLAYING";
        case GameState::SHOPING: return "SHOPING";
        case GameState::PAUSE: return "PAUSE";
        case GameState::GAMEOVER: return "GAMEOVER";
        case GameState::EFFECT: return "EFFECT";
        case GameState::STARTGAMEPLAY: return "STARTGAMEPLAY";
        case GameState::RESULT: return "RESULT";
    }
    return "UNKNOWN";
}

void GameManager::Awake() { instance = this; }

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::SetGameState(GameState state) {
    gameState = state;
    engine::Log::Debug(std::string("Game State: ") + ToString(state));
    CheckGameStateChange();
}

void GameManager::CheckGameStateChange() {
    switch (gameState) {
        case GameState::PLAYING:
            // The board is empty only when play first starts, so this fills it once per round.
            if (BoardManager::instance && BoardManager::instance->IsEmptyBoardGameStatus())
                BoardManager::instance->BoardInit();
            break;
        default: break;
    }
}

void GameManager::Execute() { SetGameState(GameState::PLAYING); }
