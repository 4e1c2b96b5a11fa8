// The music loops (BGM): cheerful by day, calm by night, for the menu and the round; a short fanfare and
// a quiet loading loop complete the table.
#include "sound/cues/Composer.h"
#include "sound/cues/CueRecipes.h"

namespace tumbleton {

namespace cues {
namespace {

// Menu by day: an easy-going marimba tune in G over a bouncing bass.
constexpr Song MenuDay{
    .bpm = 112.0f,
    .bars = 4,
    .chords = "G C D G",
    .melody = "D5 . B4 D5 G5 - F#5 E5 | E5 - C5 E5 G5 - E5 . | F#5 - A5 - D5 . E5 F#5 | G5 - - - D5 . B4 .",
    .lead = Instrument::Marimba,
    .bass = "R - F - R - F -",
    .bassInstrument = Instrument::PluckBass,
    .bassGain = 0.8f,
    .padGain = 0.08f,
    .drums = "k . h . . . h .",
    .drumGain = 0.35f,
};

// The round by day: quicker and brighter, a plucked lead in C with claps and hats driving it.
constexpr Song GameDay{
    .bpm = 138.0f,
    .bars = 8,
    .chords = "C G Am F C G F G",
    .melody =
        "C5 . E5 . G5 . E5 G5 | D5 . G5 . B5 - A5 G5 | A5 . E5 . C5 . E5 A5 | G5 - F5 - E5 . D5 . | "
        "E5 . G5 . C6 . B5 C6 | D6 - B5 - G5 . A5 B5 | C6 . A5 . F5 . A5 G5 | G5 - F5 . D5 . B4 .",
    .lead = Instrument::Pluck,
    .bass = "R . R O . R F .",
    .bassGain = 0.55f,
    .arp = ". 5 . 3 . 5 . 8",
    .arpInstrument = Instrument::Marimba,
    .arpGain = 0.18f,
    .drums = "k h h h ks h h h",
    .drumGain = 0.45f,
};

// Menu by night: a slow music-box lullaby in F over soft chords.
constexpr Song MenuNight{
    .bpm = 72.0f,
    .bars = 4,
    .chords = "F Dm Bb C",
    .melody = "F5 - A5 - C6 - A5 - | D6 - - - A5 - F5 - | D5 - F5 - Bb5 - A5 G5 | E5 - - - G5 - - .",
    .lead = Instrument::MusicBox,
    .bass = "R - - - F - - -",
    .bassGain = 0.45f,
    .padGain = 0.12f,
};

// The round by night: calm but moving, a soft lead in A minor with a plucked arpeggio and brushed time.
constexpr Song GameNight{
    .bpm = 100.0f,
    .bars = 4,
    .chords = "Am F C G",
    .melody = "E5 - - . C5 . D5 E5 | F5 - E5 . C5 - A4 . | G4 . C5 . E5 - D5 C5 | D5 - - . B4 - G4 .",
    .lead = Instrument::SoftLead,
    .leadGain = 0.8f,
    .bass = "R - - - R - F -",
    .bassGain = 0.5f,
    .padGain = 0.06f,
    .arp = "1 3 5 3 8 5 3 5",
    .arpGain = 0.22f,
    .drums = "k . h . r . h .",
    .drumGain = 0.25f,
};

// End of a round: a brass fanfare over timpani.
constexpr Song EndGame{
    .bpm = 120.0f,
    .bars = 2,
    .chords = "C C",
    .melody = "G4 G4 G4 C5 - - E5 G5 | C6 - - - - - . .",
    .lead = Instrument::Brass,
    .bass = "R . . . R . R .",
    .bassGain = 0.5f,
    .padGain = 0.1f,
    .drums = "t . . . t . t t",
    .drumGain = 0.6f,
};

// Loading: a hushed chime over a held chord, barely there.
constexpr Song Loading{
    .bpm = 60.0f,
    .bars = 1,
    .chords = "C",
    .melody = "C6 . G5 . E5 . D5 .",
    .lead = Instrument::MusicBox,
    .leadGain = 0.6f,
    .padGain = 0.15f,
};

}  // namespace

synth::Signal Render(BGM cue) {
    switch (cue) {
        case BGM::GAME_DAY:
            return Compose(GameDay);
        case BGM::GAME_NIGHT:
            return Compose(GameNight);
        case BGM::MENU_DAY:
            return Compose(MenuDay);
        case BGM::MENU_NIGHT:
            return Compose(MenuNight);
        case BGM::END_GAME:
            return Compose(EndGame);
        case BGM::LOADING:
            return Compose(Loading);
    }
    return synth::Signal(0.0f, true);
}

}  // namespace cues

}  // namespace tumbleton
