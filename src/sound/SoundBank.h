#pragma once
// Every cue of the four tables, synthesised into memory. The bank is made once per process and shared by
// every scene's sound manager; no sound file is ever read. The app starts making it on a worker thread
// before the window opens (Prepare), so it is ready, or nearly, when the first scene asks; otherwise it
// is made on the first call of Get(). The first Get() logs one line with the number of clips and the
// time the synthesis took.
//
//   auto clip = SoundBank::Get().Clip(SFX::EAT_1);   // never null for a value of the enumeration

#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "sound/SoundTypes.h"

class SoundBank final {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // Main thread only. Waits for a synthesis that Prepare started, if it has not finished.
    static const SoundBank& Get();
    // Starts the synthesis on a worker thread (once); FinishPreparing waits for it (call it before exit).
    static void Prepare();
    static void FinishPreparing();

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

    double synthesisMs_ = 0;

    std::array<ClipPtr, CueInfo<BGM>::all.size()> bgms_;
    std::array<ClipPtr, CueInfo<SFX>::all.size()> sfxs_;
    std::array<ClipPtr, CueInfo<STARTOVER>::all.size()> startOvers_;
    std::array<ClipPtr, CueInfo<BLOCKSOUND>::all.size()> blocks_;
};
