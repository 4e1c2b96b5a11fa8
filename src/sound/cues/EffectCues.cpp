// The sixteen effects (SFX). Each is a short scene in sound: what the player just did or saw.
#include <cstdint>

#include "sound/cues/CueRecipes.h"
#include "sound/cues/SynthKit.h"

namespace tumbleton {

namespace cues {
namespace {

// A popup opens: a friendly rising "bloop".
Signal OpenDialog() {
    // Adding attack, hold and release, the longer layer takes 0.303 s, so both end inside the 0.35
    // s signal.
    Signal s(0.35f, false);
    synth::AddTone(s, Tone{.env = {.attack = 0.003f, .hold = 0.22f, .release = 0.08f, .decay = 9.0f},
                           .freq = 330.0f,
                           .freqEnd = 880.0f,
                           .glide = 0.09f,
                           .gain = 1.0f});
    // Both ends of this sweep sit an octave above the first tone (660 over 330, 1760 over 880) and
    // the glide time matches, so the two rise as one sound. Changing one sweep alone would pull
    // them apart.
    synth::AddTone(s, Tone{.env = {.attack = 0.003f, .hold = 0.16f, .release = 0.06f, .decay = 14.0f},
                           .freq = 660.0f,
                           .freqEnd = 1760.0f,
                           .glide = 0.09f,
                           .wave = Wave::Triangle,
                           .gain = 0.25f});
    return s;
}

// A menu button: a short wooden click.
Signal ClickButton() {
    Signal s(0.12f, false);
    synth::AddTone(s, Tone{.env = {.attack = 0.001f, .hold = 0.05f, .release = 0.02f, .decay = 70.0f},
                           .freq = 1800.0f,
                           .gain = 0.8f});
    // An octave below the first tone and slower to decay (45 against 70), so the click starts
    // bright and settles on a lower knock.
    synth::AddTone(s, Tone{.env = {.attack = 0.001f, .hold = 0.07f, .release = 0.02f, .decay = 45.0f},
                           .freq = 900.0f,
                           .wave = Wave::Triangle,
                           .gain = 0.6f});
    synth::AddNoise(s, {.env = {.attack = 0.0005f, .hold = 0.008f, .release = 0.004f},
                        .gain = 0.4f,
                        .filter = {.mode = FilterMode::HighPass, .cutoff = 4000.0f},
                        .seed = 3});
    return s;
}

// The excited combo ran out: a deflating "wah-wah-waaah".
Signal MissCombo() {
    Signal s(1.2f, false);
    // Each row holds a start time in seconds, the note it begins on and the note it slides to. The
    // first two sink by one semitone, the last by five (63 to 58).
    const float notes[][3] = {{0.00f, 67.0f, 66.0f}, {0.27f, 65.0f, 64.0f}, {0.54f, 63.0f, 58.0f}};
    for (const auto& n : notes) {
        // The final note is picked by its start time, not its index: only 0.54 is above 0.5.
        // Moving an earlier row past that mark would give it the long hold and vibrato too.
        const bool last = n[0] > 0.5f;
        synth::AddTone(s,
                       Tone{.start = n[0],
                            .env = {.attack = 0.03f, .hold = last ? 0.5f : 0.2f, .release = 0.08f},
                            .freq = Midi(n[1]),
                            .freqEnd = Midi(n[2]),
                            .wave = Wave::Saw,
                            .gain = 0.8f,
                            .vibratoHz = last ? 6.0f : 0.0f,
                            .vibratoDepth = last ? 0.02f : 0.0f,
                            .filter = {.mode = FilterMode::LowPass, .cutoff = 1400.0f, .cutoffEnd = 500.0f}});
    }
    return s;
}

// The excited combo's shout: two bars of "hey!" chants over kick and claps. The loop source repeats it
// for as long as the combo stays excited, so the signal wraps seamlessly.
Signal BlockYell() {
    constexpr float beat = 60.0f / 150.0f;
    // At 150 beats a minute a beat is 0.4 s, so the loop lasts 3.2 s. Taking the length from the
    // beat keeps the loop a whole number of beats if the tempo changes.
    Signal s(beat * 8, true);
    for (int b = 0; b < 8; ++b) {
        const float at = beat * static_cast<float>(b);
        synth::AddTone(s, Tone{.start = at,
                               .env = {.attack = 0.002f, .hold = 0.12f, .release = 0.04f, .decay = 18.0f},
                               .freq = 130.0f,
                               .freqEnd = 48.0f,
                               .glide = 0.08f,
                               .gain = 0.9f});
        // Odd beats get the clap and even beats the shout, while the kick above sounds on all
        // eight. The claps use seeds 41, 43, 45 and 47, so no two share one.
        if (b % 2 == 1) {
            synth::AddNoise(s, {.start = at,
                                .env = {.attack = 0.001f, .hold = 0.09f, .release = 0.04f, .decay = 25.0f},
                                .gain = 0.7f,
                                .filter = {.mode = FilterMode::BandPass, .cutoff = 1500.0f, .q = 1.2f},
                                .seed = static_cast<uint32_t>(40 + b)});
        } else {
            // A factor of 1.26 is about four semitones, taking the first voice from 260 to 327.6
            // Hz. Beat 6 is the last even beat, hence the last shout before the loop restarts.
            const float lift = b == 6 ? 1.26f : 1.0f;  // the last "hey" of the phrase goes up
            Voice(s, at,
                  {.pitch = 260.0f * lift,
                   .inflect = 1.35f,
                   .formant1 = VowelE.f1,
                   .formant2 = VowelE.f2,
                   .hold = 0.16f,
                   .gain = 0.9f});
            // A second voice, 5 ms later, on another vowel and roughly a major third higher (330 /
            // 260 is about 1.27), makes the shout sound like more than one throat. Both voices
            // take the same lift, which keeps that interval.
            Voice(s, at + 0.005f,
                  {.pitch = 330.0f * lift,
                   .inflect = 1.3f,
                   .formant1 = VowelA.f1,
                   .formant2 = VowelA.f2,
                   .hold = 0.16f,
                   .gain = 0.6f});
        }
    }
    return s;
}

// A released path too short to clear: a dull thud.
Signal EatBlockFail() {
    Signal s(0.35f, false);
    Thud(s, 0.0f, 1.0f);
    // The low-pass at 320 Hz lets through the square wave's fundamental and its third harmonic at
    // 276 Hz, but dulls the fifth at 460 Hz and those above, so the buzz stays under the thud.
    synth::AddTone(s, Tone{.env = {.attack = 0.002f, .hold = 0.1f, .release = 0.04f, .decay = 20.0f},
                           .freq = 92.0f,
                           .wave = Wave::Square,
                           .gain = 0.35f,
                           .filter = {.mode = FilterMode::LowPass, .cutoff = 320.0f}});
    return s;
}

// A path cleared: a major chord rising note by note, ringing like small bells.
Signal Eat1() {
    Signal s(0.8f, false);
    const float chord[] = {72.0f, 76.0f, 79.0f, 84.0f};
    // The bells start 55 ms apart but each rings for 0.6 s, so the four notes pile up into the
    // full chord.
    for (int i = 0; i < 4; ++i) Bell(s, 0.055f * static_cast<float>(i), Midi(chord[i]), 0.6f, 0.7f);
    // Note 60 lies an octave below the first bell and starts with it, giving the chord a root to
    // stand on.
    synth::AddPluck(s, {.start = 0.0f, .freq = Midi(60.0f), .gain = 0.5f, .ring = 0.5f, .seed = 5});
    return s;
}

// A tile joins the path: a short bright pluck with a glint on top.
Signal Hentai() {
    Signal s(0.25f, false);
    synth::AddPluck(s, {.freq = Midi(81.0f), .gain = 1.0f, .ring = 0.25f, .brightness = 0.9f, .seed = 9});
    // Twelve semitones above the pluck, so the glint blends with it as an overtone instead of
    // sounding like a second note.
    synth::AddTone(s, Tone{.env = {.attack = 0.001f, .hold = 0.06f, .release = 0.03f, .decay = 35.0f},
                           .freq = Midi(93.0f),
                           .gain = 0.2f});
    return s;
}

// The bunny runs along its row: three springy hops, each a little higher.
Signal Bunny() {
    Signal s(0.85f, false);
    // Start pitches are 240, 268.8 and 297.6 Hz. A hop with its landing takes about 0.21 s, so the
    // 0.22 s spacing lets each one land before the next takes off.
    for (int i = 0; i < 3; ++i) Hop(s, 0.22f * static_cast<float>(i), 240.0f * (1.0f + 0.12f * i), 1.0f);
    return s;
}

// Birds take off: wing beats speeding up, then a whistle rising away.
Signal BirdFly() {
    Signal s(1.0f, false);
    float at = 0.0f;
    for (int i = 0; i < 8; ++i) {
        Flap(s, at, 0.5f + 0.06f * i, static_cast<uint32_t>(100 + i));
        // The step shrinks from 0.11 s by 7 ms a beat, which puts the eighth flap at about 0.623
        // s. The step would turn negative at i = 16, so a much longer run needs a smaller
        // decrement.
        at += 0.11f - 0.007f * i;
    }
    // The whistle's start is set by hand to meet the last wing beat; it doesn't follow the loop,
    // so retiming the flaps means moving it as well.
    synth::AddTone(s, Tone{.start = 0.62f,
                           .env = {.attack = 0.03f, .hold = 0.22f, .release = 0.1f},
                           .freq = 1500.0f,
                           .freqEnd = 3200.0f,
                           .gain = 0.45f,
                           .vibratoHz = 9.0f,
                           .vibratoDepth = 0.02f});
    return s;
}

// The birds are out over the board: a twitter of chirps answering each other.
Signal BirdPerche() {
    Signal s(0.8f, false);
    // Each row holds a start time, a first frequency and a last one. The third chirp falls while
    // the others rise, which makes it sound like a reply.
    const float chirps[][3] = {{0.00f, 3000.0f, 4200.0f},
                               {0.09f, 3200.0f, 4400.0f},
                               {0.30f, 3800.0f, 2900.0f},
                               {0.46f, 2800.0f, 4000.0f},
                               {0.55f, 3000.0f, 4300.0f}};
    for (const auto& c : chirps) Chirp(s, c[0], c[1], c[2], 0.8f);
    // This quiet flap lasts about 0.08 s and fills the gap between the second chirp, over by about
    // 0.165 s, and the third at 0.30 s.
    Flap(s, 0.2f, 0.3f, 77);
    return s;
}

// The puppy's effect: "woof, woof".
Signal Dog() {
    Signal s(0.75f, false);
    Bark(s, 0.0f, 520.0f, 1.0f);
    // A bark lasts under 0.17 s, so a short silence separates the two. The second is lower and
    // softer, which keeps it from sounding like a copy.
    Bark(s, 0.3f, 470.0f, 0.9f);
    return s;
}

// The intro opens: a harp-like run up a major chord, then a held chime.
Signal Story() {
    Signal s(2.4f, false);
    const float run[] = {55.0f, 59.0f, 62.0f, 67.0f, 71.0f, 74.0f, 79.0f};
    for (int i = 0; i < 7; ++i) {
        // Plucks start every 0.08 s but ring for 1.4 s, so the run blurs together as on an
        // undamped harp. The last one starts at 0.48 s.
        synth::AddPluck(s, {.start = 0.08f * static_cast<float>(i),
                            .freq = Midi(run[i]),
                            .gain = 0.7f,
                            .ring = 1.4f,
                            .brightness = 0.5f,
                            .seed = static_cast<uint32_t>(60 + i)});
    }
    // The chime starts on 79, the note the run ended on, and comes 0.14 s after it instead of 0.08
    // s, a small pause before the held chord.
    for (float note : {79.0f, 83.0f, 86.0f}) Bell(s, 0.62f, Midi(note), 1.6f, 0.35f);
    return s;
}

// The scarecrow goes up: crows caw and flee while its wooden frame rattles.
Signal Bunhin() {
    Signal s(1.1f, false);
    for (float at : {0.0f, 0.28f}) {
        synth::AddTone(s, Tone{.start = at,
                               .env = {.attack = 0.01f, .hold = 0.17f, .release = 0.05f},
                               .freq = 660.0f,
                               .freqEnd = 470.0f,
                               .wave = Wave::Saw,
                               .gain = 0.9f,
                               .filter = {.mode = FilterMode::BandPass, .cutoff = 1200.0f, .q = 1.6f}});
        synth::AddNoise(s, {.start = at,
                            .env = {.attack = 0.01f, .hold = 0.15f, .release = 0.05f},
                            .gain = 0.25f,
                            .filter = {.mode = FilterMode::BandPass, .cutoff = 2200.0f, .q = 1.0f},
                            .seed = 90});
    }
    // The rattle waits until 0.62 s because the second caw lasts until about 0.51 s. The high q
    // keeps each tick in a narrow band round 850 Hz, which gives the noise a knocking pitch.
    for (int i = 0; i < 6; ++i) {
        synth::AddNoise(s, {.start = 0.62f + 0.06f * static_cast<float>(i),
                            .env = {.attack = 0.0005f, .hold = 0.012f, .release = 0.01f},
                            .gain = 0.8f,
                            .filter = {.mode = FilterMode::BandPass, .cutoff = 850.0f, .q = 5.0f},
                            .seed = static_cast<uint32_t>(200 + i)});
    }
    return s;
}

// The rainbow: a cascade of high bells over a swelling chord.
Signal Cauvong() {
    Signal s(1.9f, false);
    const float scale[] = {72.0f, 74.0f, 76.0f, 79.0f, 81.0f};  // major pentatonic: every note fits
    for (int i = 0; i < 14; ++i) {
        // The integer division moves up an octave after every five notes: i = 5 gives 72 + 12 =
        // 84, and the last, i = 13, gives 79 + 24 = 103.
        const float note = scale[i % 5] + 12.0f * static_cast<float>(i / 5);
        Bell(s, 0.065f * static_cast<float>(i), Midi(note), 0.8f, 0.35f);
    }
    // The chord shares its root with the scale above. Its half-second attack lets the bells lead
    // before it swells underneath them.
    for (float note : {60.0f, 64.0f, 67.0f}) {
        synth::AddTone(s, Tone{.env = {.attack = 0.5f, .hold = 1.2f, .release = 0.5f},
                               .freq = Midi(note),
                               .wave = Wave::Triangle,
                               .gain = 0.18f,
                               .tremoloHz = 7.0f,
                               .tremoloDepth = 0.4f});
    }
    return s;
}

// The scythe sweeps the row: a rushing swish ending in a blade's ring.
Signal Luoihai() {
    Signal s(0.6f, false);
    synth::AddNoise(
        s, {.env = {.attack = 0.12f, .hold = 0.2f, .release = 0.14f},
            .gain = 1.0f,
            .filter = {.mode = FilterMode::BandPass, .cutoff = 500.0f, .cutoffEnd = 5000.0f, .q = 1.3f},
            .seed = 17});
    // The ring enters at 0.2 s, while the swish is still sounding. The ratio of 1.41 isn't a whole
    // number, so the overtones fall off the harmonic series and sound metallic.
    synth::AddTone(s, Tone{.start = 0.2f,
                           .env = {.attack = 0.001f, .hold = 0.3f, .release = 0.08f, .decay = 9.0f},
                           .freq = 2600.0f,
                           .gain = 0.2f,
                           .fmRatio = 1.41f,
                           .fmIndex = 0.8f,
                           .fmDecay = 8.0f});
    return s;
}

// The little tractor drives across: an engine's putter that coughs into life.
Signal Maycay() {
    Signal s(1.6f, false);
    float at = 0.0f;
    // Time, not a count, ends this loop, so every step added to it must stay above zero. Stopping
    // at 1.5 s leaves room for the last putt, about 0.06 s long, inside the 1.6 s signal.
    for (int i = 0; at < 1.5f; ++i) {
        synth::AddNoise(s, {.start = at,
                            .env = {.attack = 0.002f, .hold = 0.03f, .release = 0.02f, .decay = 30.0f},
                            .gain = 0.8f,
                            .filter = {.mode = FilterMode::LowPass, .cutoff = 600.0f},
                            .seed = static_cast<uint32_t>(300 + i)});
        synth::AddTone(s, Tone{.start = at,
                               .env = {.attack = 0.002f, .hold = 0.04f, .release = 0.02f, .decay = 25.0f},
                               .freq = 75.0f,
                               .freqEnd = 55.0f,
                               .gain = 0.7f});
        // The first gaps shrink from 0.16 to 0.10 s as the engine catches. After that they cycle
        // through 0.070, 0.076 and 0.082 s, starting at 0.076 for i = 4, so the running engine
        // stays slightly uneven.
        at += i < 4 ? 0.16f - 0.02f * i : 0.07f + 0.006f * static_cast<float>(i % 3);
    }
    // The drone's 14 Hz tremolo is close to the settled putter, which averages one stroke per
    // 0.076 s or about 13 a second, so the two throb nearly together.
    synth::AddTone(s, Tone{.env = {.attack = 0.3f, .hold = 1.1f, .release = 0.2f},
                           .freq = 55.0f,
                           .wave = Wave::Saw,
                           .gain = 0.25f,
                           .tremoloHz = 14.0f,
                           .tremoloDepth = 0.8f,
                           .filter = {.mode = FilterMode::LowPass, .cutoff = 260.0f}});
    return s;
}

}  // namespace

Signal Render(SFX cue) {
    // With no default label, compilers that check enum switches can warn when a new cue has no
    // case. A value outside the enum falls through to the zero-length signal below.
    switch (cue) {
        case SFX::OPEN_DIALOG:
            return OpenDialog();
        case SFX::CLICK_BUTTON:
            return ClickButton();
        case SFX::MISS_COMBO:
            return MissCombo();
        case SFX::BLOCK_YELL:
            return BlockYell();
        case SFX::EAT_BLOCK_FAIL:
            return EatBlockFail();
        case SFX::EAT_1:
            return Eat1();
        case SFX::HENTAI:
            return Hentai();
        case SFX::BUNNY:
            return Bunny();
        case SFX::BIRD_FLY:
            return BirdFly();
        case SFX::BIRD_PERCHE:
            return BirdPerche();
        case SFX::DOG:
            return Dog();
        case SFX::STORY:
            return Story();
        case SFX::BUNHIN:
            return Bunhin();
        case SFX::CAUVONG:
            return Cauvong();
        case SFX::LUOIHAI:
            return Luoihai();
        case SFX::MAYCAY:
            return Maycay();
    }
    return Signal(0.0f, false);
}

}  // namespace cues

}  // namespace tumbleton
