#pragma once
// Small sound gestures shared by several cues: the same bark serves the puppy effect and the puppy
// tile's voice, the same chirp the birds and the bird tile. Times in seconds into the signal, gains
// relative (every cue is normalised afterwards).

#include <cstdint>

namespace tumbleton {

namespace synth {
class Signal;
}

namespace cues {

// A low, muffled knock: a sine dropping in pitch plus a puff of dark noise.
void Thud(synth::Signal& s, float at, float gain);
// One "woof": a buzzy tone falling in pitch through a throat-like filter, with breath on its onset.
void Bark(synth::Signal& s, float at, float pitch, float gain);
// A quick whistled sweep with a fast flutter, as small birds sing.
void Chirp(synth::Signal& s, float at, float fromHz, float toHz, float gain);
// A springy "boing": a sine sweeping up and ringing off, with a soft landing.
void Hop(synth::Signal& s, float at, float pitch, float gain);
// One wing beat: a short puff of band-passed noise that drops in pitch.
void Flap(synth::Signal& s, float at, float gain, uint32_t seed);
// A struck bell (frequency modulation with a falling index): bright onset, long shimmering tail.
void Bell(synth::Signal& s, float at, float hz, float ring, float gain);
// A clean electronic beep with a rounded tone.
void Beep(synth::Signal& s, float at, float hz, float hold, float gain);

// A voice-like syllable: a buzz shaped by two formants (the vowel) with a pitch inflection, as cartoon
// characters babble.
struct Syllable {
    float pitch = 300.0f;     // Hz at the start
    float inflect = 1.2f;     // pitch at the end as a multiple of the start
    float formant1 = 700.0f;  // vowel: first and second formants in Hz
    float formant2 = 1200.0f;
    float hold = 0.12f;
    float gain = 1.0f;
};
void Voice(synth::Signal& s, float at, const Syllable& syllable);

// Standard vowel formants for Syllable.
struct Vowel {
    float f1;
    float f2;
};
inline constexpr Vowel VowelA{800.0f, 1250.0f};
inline constexpr Vowel VowelE{500.0f, 1900.0f};
inline constexpr Vowel VowelI{320.0f, 2400.0f};
inline constexpr Vowel VowelO{520.0f, 900.0f};
inline constexpr Vowel VowelU{340.0f, 780.0f};

}  // namespace cues

}  // namespace tumbleton
