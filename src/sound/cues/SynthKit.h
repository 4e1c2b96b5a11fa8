#pragma once
// Everything a cue recipe builds with: the synthesiser's notes, noises and plucks, and the gestures made
// of them, with their names brought into the recipes' namespace.

#include "sound/cues/Gestures.h"
#include "sound/synth/Noise.h"
#include "sound/synth/Pluck.h"
#include "sound/synth/Signal.h"
#include "sound/synth/Tone.h"

namespace tumbleton {

namespace cues {

using synth::FilterMode;
using synth::Midi;
using synth::Signal;
using synth::Tone;
using synth::Wave;

}  // namespace cues

}  // namespace tumbleton
