#pragma once
// The one component through which every screen makes sound: music, one-shot effects, a timed looping
// effect, the countdown and clock voices, and the tiles' voices. One sits in each scene that makes
// sound; callers reach it through the slot and skip their request when there is none:
//
//   if (SoundManager::instance) SoundManager::instance->PlaySFX(SFX::EAT_1);
//
// Every request is gated by the player's switches (a switch is on only when it equals 1): music by
// Attributes::backgroundMusic, everything else by Attributes::effect. A forbidden request is dropped
// without a trace, as is a request for a cue that has no row in its table. Main thread only.

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "sound/SoundEntries.h"

namespace tumbleton {

class SoundManager final : public engine::Component {
public:
    // The current manager, replacing an earlier one; empty while no live scene carries a manager.
    static inline engine::Slot<SoundManager> instance;

    // Authored sources. `bgm` and `loopSound` are set to loop; the others play once.
    engine::Ref<engine::AudioSource> bgm;
    engine::Ref<engine::AudioSource> sfx;  // the primary effect source
    engine::Ref<engine::AudioSource> startOver;
    engine::Ref<engine::AudioSource> blockSound;
    engine::Ref<engine::AudioSource> loopSound;
    // Made by the manager the first time two one-shot effects overlap; goes with the scene.
    engine::Ref<engine::AudioSource> secondarySfx;

    float startTime = 0;  // seconds the current timed loop has run
    float stopTime = 0;   // length of the current timed loop; 0: no timer runs

    // Authored tables; a lookup takes the first row with the requested name.
    std::vector<SFXEntry> sfxs;
    std::vector<BGMEntry> bgms;
    std::vector<STARTOVEREntry> startOvers;
    std::vector<BLOCKSOUNDEntry> blocks;

    void Update() override;  // runs the timed loop's timer

    bool IsBgmOn() const;
    bool IsSfxOn() const;

    // Day (07:00 to 18:59 by the device's local hour) or night; the hour is read only when music is on,
    // and only when a track starts: a playing track does not change as the hour passes.
    void PlayBGM(BGM day, BGM night);
    void PlayBGM(BGM bgmName);  // from the beginning, also when it is already playing
    void StopAllPlayBGM();      // right after the music switch changed: stops the music only if it is off

    // A one-shot on whichever effect source is free: at most two sound together, and a third cuts the
    // second.
    void PlaySFX(SFX sfxName);
    // The loop source repeats the effect for `time` seconds of game time (0: until StopLoopSFX). The timer
    // is armed before the lookup, so it runs even for a cue without a row.
    void PlaySFX(SFX sfxName, float time);
    void StopLoopSFX();     // at any time, whatever the switches say
    void StopAllPlaySFX();  // right after the effect switch changed: stops both effect sources if it is off

    // One voice at a time on each of these sources: a new one cuts the one before.
    void PlaySTART_OVER(STARTOVER stateOverName);
    // Stops the voice source whatever it plays; the name only has to have a row.
    void StopPlaySTART_OVER(STARTOVER stateOverName);
    void PlayBLOCKSOUND(BLOCKSOUND blockSoundName);

    // The effect source to use now: the primary while it is free, otherwise the secondary (made on the
    // spot as a root object "SFX" of this scene if it does not exist).
    engine::AudioSource& sfxSouce();
};

}  // namespace tumbleton
