#pragma once
// A tiny step sequencer for the music loops. A song is written as text, one token per eighth note, so a
// tune reads like a lead sheet:
//
//   .chords = "C G Am F", .melody = "C5 . E5 . G5 - E5 G5  ...",  .bass = "R . . R O . F ."
//
// Melody tokens: a note ("E5", "F#4", "Bb3"), "-" holds the note before, "." rests. Bass, arpeggio and
// drum patterns are one bar long and repeat: bass "R" root, "F" fifth, "O" octave; arpeggio "1" "3" "5"
// "8" chord tones; drums "k" kick, "s" clap, "h" hat, "t" tom, "r" rim. Chords: one per bar, a root
// ("C", "F#", "Bb") with an optional "m" for minor.

#include <string_view>

#include "sound/synth/Signal.h"

namespace tumbleton {

namespace cues {

enum class Instrument { Marimba, MusicBox, Pluck, SoftLead, Brass, Bass, PluckBass };

struct Song {
    float bpm = 120.0f;
    int bars = 4;  // of four beats
    std::string_view chords;
    std::string_view melody;
    Instrument lead = Instrument::Marimba;
    float leadGain = 1.0f;
    std::string_view bass;
    Instrument bassInstrument = Instrument::Bass;
    float bassGain = 0.6f;
    float padGain = 0.0f;  // 0: no pad
    std::string_view arp;
    Instrument arpInstrument = Instrument::Pluck;
    float arpGain = 0.3f;
    std::string_view drums;
    float drumGain = 0.5f;
};

// Renders the song as a seamless loop exactly `bars` long.
synth::Signal Compose(const Song& song);

}  // namespace cues

}  // namespace tumbleton
