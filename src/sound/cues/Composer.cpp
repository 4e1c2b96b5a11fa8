#include "sound/cues/Composer.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "sound/cues/SynthKit.h"

namespace tumbleton {

namespace cues {
namespace {

constexpr int StepsPerBar = 8;

// Splits at spaces, line breaks, tabs and bar lines, so "C4 - | E4" gives three tokens and a bar
// line takes up no step. The tokens are views into `text`, which must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(" \n\t|", at);
        if (start == std::string_view::npos) break;
        // For the last token `end` may be npos; substr then cuts at the end of the text.
        const size_t end = text.find_first_of(" \n\t|", start);
        out.push_back(text.substr(start, end - start));
        at = end == std::string_view::npos ? text.size() : end;
    }
    return out;
}

// Pitch class of a note letter with its accidental ("C" 0 ... "B" 11); `used` gets the characters read.
int PitchClass(std::string_view name, size_t& used) {
    static constexpr int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    assert(!name.empty() && name[0] >= 'A' && name[0] <= 'G' && "a note starts with its letter");
    int pc = letters[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 first keeps the remainder from going negative: Cb is 0 - 1 + 12 = 11, and B# wraps
    // from 12 to 0.
    return (pc + 12) % 12;
}

float NoteNumber(std::string_view token) {
    size_t used = 0;
    const int pc = PitchClass(token, used);
    // The octave is a single digit that must follow the letter and accidental. "A4" gives 12 * 5 +
    // 9 = 69 and "Bb3" gives 12 * 4 + 10 = 58.
    const int octave = token[used] - '0';
    return static_cast<float>(12 * (octave + 1) + pc);
}

struct Chord {
    int root;  // pitch class
    bool minor;
};

std::vector<Chord> Chords(std::string_view text) {
    std::vector<Chord> out;
    for (std::string_view token : Tokens(text)) {
        size_t used = 0;
        const int root = PitchClass(token, used);
        // One character after the root decides the kind: "F#m" is minor, "F#" and "G7" are major,
        // and the 7 adds no note.
        out.push_back({root, token.size() > used && token[used] == 'm'});
    }
    return out;
}

// Renders one note at the start of `s` with unit gain.
void RenderNote(Signal& s, Instrument instrument, float seconds, float note) {
    // Gain is left to the caller because one rendering is reused at different volumes. Marimba and
    // MusicBox ignore `seconds` and ring for a fixed time.
    const float hz = Midi(note);
    switch (instrument) {
        case Instrument::Marimba:
            synth::AddTone(s, Tone{.env = {.attack = 0.002f, .hold = 0.5f, .release = 0.05f, .decay = 9.0f},
                                   .freq = hz,
                                   .gain = 1.0f,
                                   .fmRatio = 4.0f,
                                   .fmIndex = 0.3f,
                                   .fmDecay = 30.0f});
            break;
        case Instrument::MusicBox:
            Bell(s, 0.0f, hz, 1.2f, 0.8f);
            break;
        case Instrument::Pluck:
            synth::AddPluck(s, {.freq = hz,
                                .gain = 1.0f,
                                .ring = std::min(0.9f, seconds + 0.3f),
                                .brightness = 0.6f,
                                .seed = static_cast<uint32_t>(note * 7.0f)});
            break;
        case Instrument::SoftLead:
            synth::AddTone(s, Tone{.env = {.attack = 0.02f, .hold = seconds, .release = 0.1f},
                                   .freq = hz,
                                   .wave = Wave::Triangle,
                                   .gain = 0.8f,
                                   .vibratoHz = 5.0f,
                                   .vibratoDepth = 0.006f});
            break;
        case Instrument::Brass:
            synth::AddTone(
                s, Tone{.env = {.attack = 0.03f, .hold = seconds, .release = 0.08f},
                        .freq = hz,
                        .wave = Wave::Saw,
                        .gain = 0.6f,
                        .vibratoHz = 5.5f,
                        .vibratoDepth = 0.004f,
                        .filter = {.mode = FilterMode::LowPass, .cutoff = 900.0f, .cutoffEnd = 2400.0f}});
            break;
        case Instrument::Bass:
            synth::AddTone(s,
                           Tone{.env = {.attack = 0.005f, .hold = seconds, .release = 0.05f, .decay = 2.5f},
                                .freq = hz,
                                .wave = Wave::Soft,
                                .gain = 1.0f,
                                .filter = {.mode = FilterMode::LowPass, .cutoff = 700.0f}});
            break;
        case Instrument::PluckBass:
            synth::AddPluck(s, {.freq = hz,
                                .gain = 1.0f,
                                .ring = std::min(0.8f, seconds + 0.2f),
                                .brightness = 0.35f,
                                .seed = static_cast<uint32_t>(note * 13.0f)});
            break;
    }
}

// Renders one drum hit at the start of `s` with unit gain.
void RenderDrum(Signal& s, char drum, uint32_t seed) {
    // The seed matters to the noise drums 's' and 'h' alone; the tonal ones come out the same for
    // every variant. A character without a case adds nothing and can serve as a rest.
    switch (drum) {
        case 'k':
            synth::AddTone(s, Tone{.env = {.attack = 0.001f, .hold = 0.15f, .release = 0.04f, .decay = 16.0f},
                                   .freq = 140.0f,
                                   .freqEnd = 48.0f,
                                   .glide = 0.06f,
                                   .gain = 1.0f});
            break;
        case 's':
            synth::AddNoise(s, {.env = {.attack = 0.001f, .hold = 0.1f, .release = 0.04f, .decay = 24.0f},
                                .gain = 0.6f,
                                .filter = {.mode = FilterMode::BandPass, .cutoff = 1600.0f, .q = 0.9f},
                                .seed = seed});
            break;
        case 'h':
            synth::AddNoise(s, {.env = {.attack = 0.001f, .hold = 0.025f, .release = 0.015f, .decay = 50.0f},
                                .gain = 0.3f,
                                .filter = {.mode = FilterMode::HighPass, .cutoff = 7000.0f},
                                .seed = seed});
            break;
        case 't':
            synth::AddTone(s, Tone{.env = {.attack = 0.002f, .hold = 0.3f, .release = 0.08f, .decay = 7.0f},
                                   .freq = 110.0f,
                                   .freqEnd = 82.0f,
                                   .glide = 0.1f,
                                   .gain = 1.0f});
            break;
        case 'r':
            synth::AddTone(s,
                           Tone{.env = {.attack = 0.0005f, .hold = 0.02f, .release = 0.01f, .decay = 100.0f},
                                .freq = 1700.0f,
                                .wave = Wave::Triangle,
                                .gain = 0.4f});
            break;
        default:
            break;
    }
}

// A loop repeats the same notes and drum hits many times; each distinct one is rendered once and mixed in
// wherever it recurs, which makes the music several times cheaper to synthesise. Into a window of the
// song (a piece made as it plays), only the notes that reach the window are rendered: a dry run of a note
// tells how far it rings without making it.
class NoteCache final {
public:
    explicit NoteCache(Signal& song) : song_(song) {}

    void Note(Instrument instrument, float at, float seconds, float note, float gain) {
        // Length is compared in whole samples rather than as a float. The note number is cut to an
        // integer, which suits the whole numbers passed here; fractional pitches would share one
        // rendering. Gain is not part of the key, since it is applied while mixing.
        const Key key{static_cast<int>(instrument), static_cast<int>(note), Signal::ToSamples(seconds)};
        Play(key, at, gain, [&](Signal& part) { RenderNote(part, instrument, seconds, note); });
    }

    void Drum(char drum, float at, float gain, uint32_t variant) {
        // The -1 stands where a note has its instrument, which keeps drum keys apart from note
        // keys as long as no instrument has that value.
        const Key key{-1, drum, static_cast<int>(variant)};
        Play(key, at, gain, [&](Signal& part) { RenderDrum(part, drum, 1000 + variant); });
    }

private:
    using Key = std::tuple<int, int, int>;
    static constexpr float LongestNote = 4.0f;  // seconds, ringing included

    template <typename Render>
    void Play(const Key& key, float at, float gain, Render render) {
        if (song_.dry()) return;
        const int start = Signal::ToSamples(at);
        auto found = parts_.find(key);
        const int length = found != parts_.end() ? found->second.length : LengthOf(render);
        const int needed = song_.Reach(start, length);
        if (needed == 0) return;
        // A part made for an earlier place in a window may hold too little of the note for this one.
        if (found == parts_.end() || found->second.sound.size() < needed) {
            // Nothing the note makes falls past the part's end that the song would keep.
            Signal sound = Signal::OfSamples(needed, false);
            render(sound);
            found = parts_.insert_or_assign(key, Part{std::move(sound), length}).first;
        }
        song_.Mix(found->second.sound, start, gain);
    }

    // How far a note rings, from a dry run of it.
    template <typename Render>
    static int LengthOf(Render render) {
        Signal::Measuring dry;
        Signal reach(LongestNote, false);
        render(reach);
        return reach.written();
    }

    struct Part {
        Signal sound;  // the note's first samples, as many as the song has held so far
        int length;    // samples until the whole note has sounded out
    };

    Signal& song_;
    std::map<Key, Part> parts_;
};

// Notes from a token line: each note lasts until the next token that is not "-".
template <typename Play>
void ForEachNote(const std::vector<std::string_view>& tokens, int steps, Play play) {
    for (int i = 0; i < steps; ++i) {
        // A line shorter than the song starts over, so 16 tokens fill 32 steps twice. The list
        // must not be empty, which Compose checks before each call.
        const std::string_view token = tokens[i % tokens.size()];
        // A "-" reached here is already counted in the note before it, or follows a rest and stays
        // silent; "." is a rest and ends a note.
        if (token == "-" || token == ".") continue;
        int length = 1;
        while (i + length < steps && tokens[(i + length) % tokens.size()] == "-") ++length;
        // A hold may run across the repeat of the line but not past the song: "- C4" over four
        // steps plays at step 1 for two steps and at step 3 for one.
        play(i, length, token);
    }
}

float ChordTone(const Chord& chord, char degree) {
    const int third = chord.minor ? 3 : 4;
    const int offsets[] = {0, third, 7, 12};
    // Any degree other than '3', '5' or '8' gives the root. For A minor, '3' gives 60 + 9 + 3 =
    // 72.
    const int index = degree == '3' ? 1 : degree == '5' ? 2 : degree == '8' ? 3 : 0;
    return static_cast<float>(60 + chord.root + offsets[index]);
}

void AddPad(Signal& s, const std::vector<Chord>& chords, float barSeconds, float gain) {
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        float root = static_cast<float>(48 + chords[bar].root);
        // Roots end up between 55 and 66: C moves from 48 to 60 and F# from 54 to 66, while G
        // stays at 55.
        if (root < 55.0f) root += 12.0f;  // keeps every chord close around middle C
        const Wave wave = chords[bar].minor ? Wave::MinorChord : Wave::MajorChord;
        // A single tone carries the whole chord in its wave, so its frequency comes from
        // ChordFundamental, not straight from the root. Hold and release add up to a quarter
        // second more than the bar, which blends one chord into the next.
        synth::AddTone(s, Tone{.start = barSeconds * static_cast<float>(bar),
                               .env = {.attack = 0.25f, .hold = barSeconds - 0.1f, .release = 0.35f},
                               .freq = synth::ChordFundamental(wave, Midi(root)),
                               .wave = wave,
                               .gain = gain * 2.0f,
                               .tremoloHz = 3.0f,
                               .tremoloDepth = 0.2f});
    }
}

}  // namespace

Signal Compose(const Song& song) {
    // A beat lasts 60 / bpm seconds and a step half of that: at 120 bpm a step is 0.25 s, a bar 2
    // s and four bars 8 s.
    const float step = 30.0f / song.bpm;  // an eighth note
    const int steps = song.bars * StepsPerBar;
    Signal s(step * static_cast<float>(steps), true);
    const std::vector<Chord> chords = Chords(song.chords);
    assert(static_cast<int>(chords.size()) == song.bars && "one chord per bar");
    // The chord is taken at the step where a note starts, so a note held over a bar line keeps the
    // chord it began with.
    const auto chordAt = [&](int i) { return chords[static_cast<size_t>(i / StepsPerBar) % chords.size()]; };
    const auto at = [&](int i) { return step * static_cast<float>(i); };
    NoteCache notes(s);

    if (const auto melody = Tokens(song.melody); !melody.empty()) {
        ForEachNote(melody, steps, [&](int i, int length, std::string_view token) {
            notes.Note(song.lead, at(i), step * static_cast<float>(length), NoteNumber(token), song.leadGain);
        });
    }
    if (const auto bass = Tokens(song.bass); !bass.empty()) {
        ForEachNote(bass, steps, [&](int i, int length, std::string_view token) {
            const float root = static_cast<float>(36 + chordAt(i).root);
            // "F" is the fifth and "O" the octave above the root; other tokens play the root. Over
            // G that is 50, 55 and 43, for major and minor alike.
            const float note = token == "F" ? root + 7.0f : token == "O" ? root + 12.0f : root;
            notes.Note(song.bassInstrument, at(i), step * static_cast<float>(length), note, song.bassGain);
        });
    }
    if (const auto arp = Tokens(song.arp); !arp.empty()) {
        ForEachNote(arp, steps, [&](int i, int length, std::string_view token) {
            notes.Note(song.arpInstrument, at(i), step * static_cast<float>(length),
                       ChordTone(chordAt(i), token[0]), song.arpGain);
        });
    }
    if (const auto drums = Tokens(song.drums); !drums.empty()) {
        for (int i = 0; i < steps; ++i) {
            // Two takes of each drum alternate, so the hats do not sound like one sample repeated.
            for (char drum : drums[i % drums.size()]) notes.Drum(drum, at(i), song.drumGain, i % 2);
        }
    }
    // The pad walks the chord list, not the steps, and therefore relies on there being one chord
    // per bar to cover the song exactly.
    if (song.padGain > 0.0f) AddPad(s, chords, step * StepsPerBar, song.padGain);
    return s;
}

}  // namespace cues

}  // namespace tumbleton
