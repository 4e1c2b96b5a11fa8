// The tiles' voices (BLOCKSOUND): each kind says one or two cartoon syllables in its own pitch and vowel,
// so a cleared path of one kind is recognisable by ear. Animals use their own calls.
#include "sound/cues/CueRecipes.h"
#include "sound/cues/SynthKit.h"

namespace tumbleton {

namespace cues {
namespace {

struct Speech {
    float pitch;
    float inflect;
    Vowel vowel;
    int syllables;  // a second syllable answers the first a step lower
};

Signal Speak(const Speech& speech) {
    Signal s(speech.syllables == 2 ? 0.42f : 0.26f, false);
    Voice(s, 0.0f,
          {.pitch = speech.pitch,
           .inflect = speech.inflect,
           .formant1 = speech.vowel.f1,
           .formant2 = speech.vowel.f2,
           .hold = 0.13f});
    if (speech.syllables == 2) {
        Voice(s, 0.16f,
              {.pitch = speech.pitch * 0.89f,
               .inflect = speech.inflect,
               .formant1 = speech.vowel.f1,
               .formant2 = speech.vowel.f2,
               .hold = 0.13f});
    }
    return s;
}

// The sun beams: a warm chord that sparkles.
Signal Sun() {
    Signal s(0.5f, false);
    for (float note : {67.0f, 71.0f, 74.0f}) Bell(s, 0.0f, synth::Midi(note), 0.45f, 0.5f);
    Voice(s, 0.0f,
          {.pitch = synth::Midi(67.0f),
           .inflect = 1.12f,
           .formant1 = VowelA.f1,
           .formant2 = VowelA.f2,
           .hold = 0.2f,
           .gain = 0.6f});
    return s;
}

Signal Bird() {
    Signal s(0.3f, false);
    Chirp(s, 0.0f, 2600.0f, 3800.0f, 1.0f);
    Chirp(s, 0.11f, 3000.0f, 4200.0f, 0.8f);
    return s;
}

// A bunny squeak: a hop compressed into a tiny, high "pip".
Signal Bunny() {
    Signal s(0.3f, false);
    Hop(s, 0.0f, 520.0f, 0.8f);
    Voice(s, 0.0f,
          {.pitch = 700.0f,
           .inflect = 1.4f,
           .formant1 = VowelI.f1,
           .formant2 = VowelI.f2,
           .hold = 0.08f,
           .gain = 0.6f});
    return s;
}

// A puppy yip: a bark pitched up and cut short.
Signal Puppy() {
    Signal s(0.3f, false);
    Bark(s, 0.0f, 880.0f, 1.0f);
    return s;
}

Signal Default() {
    Signal s(0.2f, false);
    Beep(s, 0.0f, 520.0f, 0.08f, 1.0f);
    return s;
}

}  // namespace

Signal Render(BLOCKSOUND cue) {
    switch (cue) {
        case BLOCKSOUND::APPLE_HAPPY:
            return Speak({330.0f, 1.25f, VowelA, 1});
        case BLOCKSOUND::CARROT_HAPPY:
            return Speak({294.0f, 1.3f, VowelO, 2});
        case BLOCKSOUND::CHILI_HAPPY:
            return Speak({440.0f, 1.5f, VowelI, 1});
        case BLOCKSOUND::CORN_HAPPY:
            return Speak({262.0f, 0.85f, VowelO, 1});
        case BLOCKSOUND::EGGPLANT_HAPPY:
            return Speak({196.0f, 1.2f, VowelU, 2});
        case BLOCKSOUND::PINEAPPLE_HAPPY:
            return Speak({392.0f, 1.33f, VowelE, 2});
        case BLOCKSOUND::PUMPKIN_HAPPY:
            return Speak({150.0f, 1.2f, VowelO, 2});
        case BLOCKSOUND::PURPLEONION_HAPPY:
            return Speak({247.0f, 0.8f, VowelU, 1});
        case BLOCKSOUND::STRAWBERRY_HAPPY:
            return Speak({523.0f, 1.2f, VowelI, 2});
        case BLOCKSOUND::SUN_HAPPY:
            return Sun();
        case BLOCKSOUND::TOMATO_HAPPY:
            return Speak({349.0f, 0.9f, VowelA, 2});
        case BLOCKSOUND::BIRD_HAPPY:
            return Bird();
        case BLOCKSOUND::BUNNY_HAPPY:
            return Bunny();
        case BLOCKSOUND::PUPPY_HAPPY:
            return Puppy();
        case BLOCKSOUND::DEFAULT:
            return Default();
    }
    return Signal(0.0f, false);
}

}  // namespace cues

}  // namespace tumbleton
