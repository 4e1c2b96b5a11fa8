#pragma once
// Every cue of the four tables, synthesised into memory as it is needed. The bank is made once per process
// and shared by every scene's sound manager; no sound file is ever read. Making the bank only works out
// how long each cue is (a dry run of its recipe). The short cues (the effects and voices, under 3 s) are
// held clips, synthesised the first time their samples are asked for. The long ones (the music loops,
// the combo shout, the last seconds' ticking) are streamed clips: the sound card has them made a piece
// at a time as they play, at the level of the whole sound, which is found once (their preparation). The
// silent device of headless runs and of a machine without a sound card only needs the lengths, so there
// nothing is ever synthesised. With a sound card, WarmUp (called once the first frame is on the screen)
// makes the held clips and prepares the streamed ones on a worker thread, the menu's music first (and of
// the music, only this half of the day's), so a first play does not wait.
//
//   auto clip = SoundBank::Get().Clip(SFX::EAT_1);   // never null for a value of the enumeration
//   clip->length();                                  // known at once

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "sound/SoundTypes.h"

namespace tumbleton {

class SoundBank final {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // Main thread only. Logs one line the first time.
    static const SoundBank& Get();
    // Starts making every clip not made yet (and preparing the streamed ones) on a worker thread (once);
    // FinishWarmUp stops the work not yet started and waits for what is under way (call it before exit).
    static void WarmUp();
    static void FinishWarmUp();

    // The clip of a cue; null only for a number outside the enumeration.
    ClipPtr Clip(BGM cue) const;
    ClipPtr Clip(SFX cue) const;
    ClipPtr Clip(STARTOVER cue) const;
    ClipPtr Clip(BLOCKSOUND cue) const;

    // Peak levels the clips are brought to: effects and voices just under full scale, music well under
    // them so that it sits beneath the effects.
    static constexpr float EffectPeakDbfs = -1.0f;
    static constexpr float MusicPeakDbfs = -10.0f;

    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

private:
    SoundBank();
    static const SoundBank& Made();

    double measuringMs_ = 0;

    std::array<ClipPtr, CueInfo<BGM>::all.size()> bgms_;
    std::array<ClipPtr, CueInfo<SFX>::all.size()> sfxs_;
    std::array<ClipPtr, CueInfo<STARTOVER>::all.size()> startOvers_;
    std::array<ClipPtr, CueInfo<BLOCKSOUND>::all.size()> blocks_;
};

}  // namespace tumbleton
