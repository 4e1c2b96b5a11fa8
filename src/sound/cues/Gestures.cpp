/*
 * Builds short percussive, animal, bell and voice-like sounds by layering synth tones and filtered
 * noise onto a signal the caller has already created. Nothing is kept between calls: the caller
 * picks the signal's length and start times, so one cue can place the same gesture several times
 * or mix different ones. Layers within a gesture take fixed fractions of the caller's gain, so
 * changing that gain keeps their balance.
 */
#include "sound/cues/Gestures.h"

#include "sound/cues/SynthKit.h"

namespace tumbleton {

namespace cues {

void Thud(synth::Signal& s, float at, float gain) {
    synth::AddTone(s, Tone{.start = at,
                           .env = {.attack = 0.002f, .hold = 0.18f, .release = 0.06f, .decay = 14.0f},
                           .freq = 120.0f,
                           .freqEnd = 45.0f,
                           .glide = 0.12f,
                           .gain = gain});
    // The fixed seed gives every thud the same noise, so repeats differ only in time and gain.
    synth::AddNoise(s, {.start = at,
                        .env = {.attack = 0.001f, .hold = 0.06f, .release = 0.04f, .decay = 30.0f},
                        .gain = gain * 0.5f,
                        .filter = {.mode = FilterMode::LowPass, .cutoff = 420.0f},
                        .seed = 11});
}

// The pitch falls to 0.6 of its start while the filter centre slides from 1100 to 700 Hz
// regardless of pitch. A bark at 520 Hz ends at 312 Hz.
void Bark(synth::Signal& s, float at, float pitch, float gain) {
    synth::AddTone(
        s, Tone{.start = at,
                .env = {.attack = 0.006f, .hold = 0.11f, .release = 0.05f, .decay = 6.0f},
                .freq = pitch,
                .freqEnd = pitch * 0.6f,
                .wave = Wave::Saw,
                .gain = gain,
                .fmRatio = 0.5f,
                .fmIndex = 0.25f,
                .fmDecay = 10.0f,
                .filter = {.mode = FilterMode::BandPass, .cutoff = 1100.0f, .cutoffEnd = 700.0f, .q = 1.2f}});
    synth::AddNoise(s, {.start = at,
                        .env = {.attack = 0.002f, .hold = 0.05f, .release = 0.03f, .decay = 20.0f},
                        .gain = gain * 0.6f,
                        .filter = {.mode = FilterMode::BandPass, .cutoff = 900.0f, .q = 1.0f},
                        .seed = 23});
}

// The order of the two frequencies sets the direction: 3000 to 4200 Hz rises, 3800 to 2900 Hz
// falls.
void Chirp(synth::Signal& s, float at, float fromHz, float toHz, float gain) {
    synth::AddTone(s, Tone{.start = at,
                           .env = {.attack = 0.004f, .hold = 0.05f, .release = 0.02f},
                           .freq = fromHz,
                           .freqEnd = toHz,
                           .gain = gain,
                           .vibratoHz = 38.0f,
                           .vibratoDepth = 0.04f});
}

void Hop(synth::Signal& s, float at, float pitch, float gain) {
    synth::AddTone(s, Tone{.start = at,
                           .env = {.attack = 0.003f, .hold = 0.14f, .release = 0.04f, .decay = 12.0f},
                           .freq = pitch,
                           .freqEnd = pitch * 2.6f,
                           .glide = 0.08f,
                           .wave = Wave::Triangle,
                           .gain = gain});
    // The landing starts 0.15 s after the take-off, so the signal needs room beyond that point. A
    // hop placed at 0.44 s lands at 0.59 s.
    synth::AddNoise(s, {.start = at + 0.15f,
                        .env = {.attack = 0.002f, .hold = 0.03f, .release = 0.03f, .decay = 40.0f},
                        .gain = gain * 0.35f,
                        .filter = {.mode = FilterMode::LowPass, .cutoff = 300.0f},
                        .seed = 31});
}

// The seed comes from the caller, unlike in the other noise gestures here, so a run of wing beats
// can use different noise for each.
void Flap(synth::Signal& s, float at, float gain, uint32_t seed) {
    synth::AddNoise(
        s, {.start = at,
            .env = {.attack = 0.008f, .hold = 0.04f, .release = 0.03f},
            .gain = gain,
            .filter = {.mode = FilterMode::BandPass, .cutoff = 1400.0f, .cutoffEnd = 700.0f, .q = 1.4f},
            .seed = seed});
}

// Decay is scaled inversely to ring, keeping their product at 4.5, so short and long bells fade by
// a matching shape: a ring of 0.6 gives 7.5, a ring of 1.6 about 2.8. Ring is a divisor and must
// be above zero.
void Bell(synth::Signal& s, float at, float hz, float ring, float gain) {
    synth::AddTone(s, Tone{.start = at,
                           .env = {.attack = 0.002f, .hold = ring, .release = 0.08f, .decay = 4.5f / ring},
                           .freq = hz,
                           .gain = gain,
                           .fmRatio = 3.5f,
                           .fmIndex = 0.35f,
                           .fmDecay = 6.0f});
}

void Beep(synth::Signal& s, float at, float hz, float hold, float gain) {
    synth::AddTone(s, Tone{.start = at,
                           .env = {.attack = 0.004f, .hold = hold, .release = 0.05f, .decay = 2.0f},
                           .freq = hz,
                           .wave = Wave::Soft,
                           .gain = gain});
    // An octave overtone at a quarter of the gain, held half as long and decaying faster,
    // brightens the onset and leaves the plain tone behind it.
    synth::AddTone(s, Tone{.start = at,
                           .env = {.attack = 0.002f, .hold = hold * 0.5f, .release = 0.04f, .decay = 8.0f},
                           .freq = hz * 2.0f,
                           .gain = gain * 0.25f});
}

// Three layers share one envelope and one pitch sweep so that they fuse into a single voice;
// changing either for one layer alone would pull them apart. With pitch 260 and inflect 1.35 the
// sweep ends at 351 Hz.
void Voice(synth::Signal& s, float at, const Syllable& v) {
    const synth::EnvelopeShape env{.attack = 0.012f, .hold = v.hold, .release = 0.06f};
    const auto formant = [&](float hz, float gain, float q) {
        synth::AddTone(s, Tone{.start = at,
                               .env = env,
                               .freq = v.pitch,
                               .freqEnd = v.pitch * v.inflect,
                               .wave = Wave::Saw,
                               .gain = gain,
                               .vibratoHz = 6.0f,
                               .vibratoDepth = 0.01f,
                               .filter = {.mode = FilterMode::BandPass, .cutoff = hz, .q = q}});
    };
    formant(v.formant1, v.gain, 2.5f);
    // The second formant is quieter and more narrowly filtered than the first: a gain of 0.9 gives
    // it 0.495.
    formant(v.formant2, v.gain * 0.55f, 3.5f);
    // A little of the plain buzz keeps low voices from sounding hollow.
    synth::AddTone(s, Tone{.start = at,
                           .env = env,
                           .freq = v.pitch,
                           .freqEnd = v.pitch * v.inflect,
                           .wave = Wave::Soft,
                           .gain = v.gain * 0.25f});
}

}  // namespace cues

}  // namespace tumbleton
