/*
 * Maps a round state to its constant name with a switch that has no default, so a number cast to
 * GameState that matches no case reaches the last return.
 */
#include "round/GameState.h"

namespace tumbleton {

const char* ToString(GameState state) {
    switch (state) {
        case GameState::PLAYING:
            return "PLAYING";
        case GameState::SHOPING:
            return "SHOPING";
        case GameState::PAUSE:
            return "PAUSE";
        case GameState::GAMEOVER:
            return "GAMEOVER";
        case GameState::EFFECT:
            return "EFFECT";
        case GameState::STARTGAMEPLAY:
            return "STARTGAMEPLAY";
        case GameState::RESULT:
            return "RESULT";
    }
    return "UNKNOWN";
}

}  // namespace tumbleton
