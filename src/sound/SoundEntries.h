#pragma once
// The rows of the sound manager's four tables: a cue and the clip it plays. Authored with each scene (our
// scenes fill them from the sound bank); the manager only references the clips.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "sound/SoundTypes.h"

namespace tumbleton {

struct BGMEntry {
    BGM name;
    std::shared_ptr<const engine::AudioClip> music;
};

struct SFXEntry {
    SFX name;
    std::shared_ptr<const engine::AudioClip> sound;
};

struct STARTOVEREntry {
    STARTOVER name;
    std::shared_ptr<const engine::AudioClip> sound;
};

struct BLOCKSOUNDEntry {
    BLOCKSOUND name;
    std::shared_ptr<const engine::AudioClip> sound;
};

}  // namespace tumbleton
