#include "scenes/gameplay/GamePlayParts.h"

// The round's clock, countdown, score, combos and HUD join here as they are built.
void BuildGamePlayRound(GamePlayContext&) {}
