// The countdown and round-clock voices (STARTOVER).
#include "sound/cues/CueRecipes.h"
#include "sound/cues/SynthKit.h"

namespace tumbleton {

namespace cues {
namespace {

// The last seven seconds: a clock's tick-tock with a warning beep on every second that climbs and grows
// louder towards the end. It lasts exactly as long as the seconds it warns about.
Signal Last7s() {
    Signal s(7.0f, false);
    for (int half = 0; half < 14; ++half) {
        const float at = 0.5f * static_cast<float>(half);
        const bool tick = half % 2 == 0;
        synth::AddTone(s, Tone{.start = at,
                               .env = {.attack = 0.0005f, .hold = 0.03f, .release = 0.01f, .decay = 90.0f},
                               .freq = tick ? 2100.0f : 1600.0f,
                               .wave = Wave::Triangle,
                               .gain = 0.5f});
        synth::AddNoise(s, {.start = at,
                            .env = {.attack = 0.0005f, .hold = 0.006f, .release = 0.004f},
                            .gain = 0.3f,
                            .filter = {.mode = FilterMode::HighPass, .cutoff = 5000.0f},
                            .seed = static_cast<unsigned>(half + 1)});
        if (tick) {
            const int second = half / 2;
            synth::AddTone(s, Tone{.start = at + 0.05f,
                                   .env = {.attack = 0.004f, .hold = 0.1f, .release = 0.04f},
                                   .freq = Midi(76.0f + static_cast<float>(second)),
                                   .wave = Wave::Square,
                                   .gain = 0.3f + 0.06f * static_cast<float>(second),
                                   .filter = {.mode = FilterMode::LowPass, .cutoff = 2500.0f}});
        }
    }
    return s;
}

// "3", "2", "1": one beep each, a step higher every time, so the count is heard climbing to the start.
Signal Count(float note) {
    Signal s(0.45f, false);
    Beep(s, 0.0f, Midi(note), 0.22f, 1.0f);
    return s;
}

// "Go!": a bright major chord an octave above the count, with a spark on top.
Signal Start() {
    Signal s(0.9f, false);
    for (float note : {84.0f, 88.0f, 91.0f}) {
        synth::AddTone(
            s, Tone{.env = {.attack = 0.005f, .hold = 0.55f, .release = 0.2f, .decay = 2.5f},
                    .freq = Midi(note),
                    .wave = Wave::Saw,
                    .gain = 0.45f,
                    .filter = {.mode = FilterMode::LowPass, .cutoff = 5000.0f, .cutoffEnd = 1800.0f}});
    }
    Bell(s, 0.0f, Midi(96.0f), 0.7f, 0.3f);
    return s;
}

// Time is up: a phrase falling down the chord, ending on a low held note.
Signal TimeOver() {
    Signal s(1.7f, false);
    const float phrase[] = {84.0f, 79.0f, 76.0f, 72.0f};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        synth::AddTone(
            s, Tone{.start = 0.16f * static_cast<float>(i),
                    .env = {.attack = 0.006f, .hold = last ? 0.9f : 0.13f, .release = last ? 0.3f : 0.04f},
                    .freq = Midi(phrase[i]),
                    .freqEnd = last ? Midi(phrase[i] - 2.0f) : 0.0f,
                    .wave = Wave::Square,
                    .gain = 0.55f,
                    .vibratoHz = last ? 5.5f : 0.0f,
                    .vibratoDepth = last ? 0.015f : 0.0f,
                    .filter = {.mode = FilterMode::LowPass, .cutoff = 2200.0f}});
    }
    Thud(s, 0.48f, 0.6f);
    return s;
}

}  // namespace

Signal Render(STARTOVER cue) {
    switch (cue) {
        case STARTOVER::LAST_7S:
            return Last7s();
        case STARTOVER::COUNT03_START:
            return Count(72.0f);
        case STARTOVER::COUNT02_START:
            return Count(76.0f);
        case STARTOVER::COUNT01_START:
            return Count(79.0f);
        case STARTOVER::START:
            return Start();
        case STARTOVER::TIME_OVER:
            return TimeOver();
    }
    return Signal(0.0f, false);
}

}  // namespace cues

}  // namespace tumbleton
