#pragma once
// RoundState: the round as the board, the effects and the round's own parts see it, without reaching for
// the state machine component. Every change of state still goes through GameManager::SetGameState; a
// scene without a state machine (a board on its own, a menu) has no round, and then a change is a no-op.
//
//   if (!RoundState::IsPlaying()) return;          // input, clock, combo window and hints
//   RoundState::Set(GameState::EFFECT);            // a clear starts
//   if (BlockObserver* round = RoundState::Observer()) Block::AddObserver(*round);

#include "round/GameState.h"

namespace tumbleton {

class BlockObserver;

namespace RoundState {

// Whether the scene has a round (a state machine).
bool Exists();
// The round's state; PLAYING when there is no round, as a state machine starts.
GameState Current();
// Sets the state through the state machine; nothing when there is no round.
void Set(GameState state);
// Whether a round runs and is in PLAYING: only then do input, the clock, the combo window and the hints
// work.
bool IsPlaying();
// The round as the observer of an ordinary clear (its landing returns the round to PLAYING); nullptr when
// there is no round.
BlockObserver* Observer();

}  // namespace RoundState

}  // namespace tumbleton
