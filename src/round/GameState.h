#pragma once
// The round state every part of the gameplay scene consults. Changed only through
// GameManager::SetGameState.

#include <cstdint>

namespace tumbleton {

enum class GameState : int32_t {
    PLAYING = 0,
    SHOPING = 1,
    PAUSE = 2,
    GAMEOVER = 3,
    EFFECT = 4,
    STARTGAMEPLAY = 5,
    RESULT = 6,
};

// "PLAYING", "EFFECT", ...; "UNKNOWN" for values outside the enumeration.
const char* ToString(GameState state);

}  // namespace tumbleton
