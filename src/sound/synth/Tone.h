#pragma once
// One synthesised note: a wavetable oscillator with an envelope, an optional pitch glide, vibrato,
// tremolo, frequency modulation (for bells and barks) and a filter. Every cue and every music loop is
// built from these, plus noise bursts and plucked strings.

#include "sound/synth/Envelope.h"
#include "sound/synth/Filter.h"
#include "sound/synth/Wavetable.h"

namespace tumbleton {

namespace synth {

class Signal;

struct Tone {
    float start = 0.0f;  // seconds into the signal
    EnvelopeShape env;
    float freq = 440.0f;
    float freqEnd = 0.0f;  // glide target in Hz; 0 keeps the pitch
    float glide = 0.0f;    // seconds the glide takes; 0 glides over the whole hold
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;  // 0..1 of the level
    float fmRatio = 0.0f;       // modulator frequency as a multiple of the note's; 0 turns FM off
    float fmIndex = 0.0f;       // modulation depth in cycles at the start
    float fmDecay = 0.0f;       // per second; a falling index makes a struck, bell-like onset
    FilterSpec filter;
};

void AddTone(Signal& signal, const Tone& tone);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float Midi(float note);

}  // namespace synth

}  // namespace tumbleton
