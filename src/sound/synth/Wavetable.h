#pragma once
// Band-limited single-cycle waveforms for the synthesiser. Reading a table is far cheaper than calling
// sin() per sample, which keeps the whole sound bank quick to make at start-up. Each shape is kept in a
// few versions with fewer harmonics for higher notes, so bright notes do not alias into hiss.

#include <array>

namespace tumbleton {

namespace synth {

// MajorChord and MinorChord are whole triads in one cycle: the chord tones are harmonics of one low
// fundamental (4:5:6 and 10:12:15, just intonation), so a pad chord costs one oscillator instead of three.
// Play them at ChordFundamental() of the root.
enum class Wave { Sine, Triangle, Square, Saw, Soft, MajorChord, MinorChord };

inline float ChordFundamental(Wave chord, float rootHz) {
    return rootHz / (chord == Wave::MinorChord ? 10.0f : 4.0f);
}

class Wavetable final {
public:
    static constexpr int Size = 2048;

    // The version of `wave` whose harmonics all stay below the audible top for notes up to `maxHz`.
    static const Wavetable& For(Wave wave, float maxHz);

    // `phase` in [0, 1); linear interpolation between entries.
    float At(float phase) const {
        const float pos = phase * Size;
        const int i = static_cast<int>(pos);
        const float frac = pos - static_cast<float>(i);
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

    explicit Wavetable(Wave wave, int harmonics);

private:
    std::array<float, Size + 1> table_{};  // one guard entry so At() never wraps
};

}  // namespace synth

}  // namespace tumbleton
