/*
 * Keeps the null test on the sound manager's slot in one place, so tiles can request cues
 * unconditionally.
 */
#include "board/BoardSound.h"

#include "sound/SoundManager.h"

namespace tumbleton {

void PlayBoardSfx(SFX cue) {
    if (SoundManager::instance) SoundManager::instance->PlaySFX(cue);
}

void PlayBoardVoice(BLOCKSOUND voice) {
    if (SoundManager::instance) SoundManager::instance->PlayBLOCKSOUND(voice);
}

}  // namespace tumbleton
