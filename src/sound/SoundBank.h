#pragma once
// Every cue of the four tables, synthesised into memory. The bank is made once per process, on the first
// call of Get() (the first scene that makes sound), and then shared by every scene's sound manager; no
// sound file is ever read. Making it logs one line with the number of clips and the time it took.
//
//   auto clip = SoundBank::Get().Clip(SFX::EAT_1);   // never null for a value of the enumeration

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "sound/SoundTypes.h"

class SoundBank final {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    static const SoundBank& Get();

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

    std::array<ClipPtr, CueInfo<BGM>::all.size()> bgms_;
    std::array<ClipPtr, CueInfo<SFX>::all.size()> sfxs_;
    std::array<ClipPtr, CueInfo<STARTOVER>::all.size()> startOvers_;
    std::array<ClipPtr, CueInfo<BLOCKSOUND>::all.size()> blocks_;
};
