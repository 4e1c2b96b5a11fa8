#pragma once
// The board's sound requests. Each is skipped when the scene has no sound manager; the manager itself
// drops them when the player switched effects off.

#include "sound/SoundTypes.h"

namespace tumbleton {

void PlayBoardSfx(SFX cue);
void PlayBoardVoice(BLOCKSOUND voice);

}  // namespace tumbleton
