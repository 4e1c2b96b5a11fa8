#pragma once
// How every cue of the four tables sounds. Each Render() composes one cue from scratch into a signal at
// its natural level; the sound bank normalises it afterwards (effects and voices near full scale, music
// well under them). Music signals are loops: their tails fold back onto their starts.

#include "sound/SoundTypes.h"
#include "sound/synth/Signal.h"

namespace tumbleton {

namespace cues {

synth::Signal Render(BGM cue);
synth::Signal Render(SFX cue);
synth::Signal Render(STARTOVER cue);
synth::Signal Render(BLOCKSOUND cue);

}  // namespace cues

}  // namespace tumbleton
