/*
 * Builds single-cycle waveforms by adding up sine harmonics and hands out the one suited to a
 * note's highest pitch. The first request builds the tables of every shape at four levels of
 * detail from one shared sine; later calls only pick from them. The tables are function-local
 * statics, so the returned references stay valid while notes are being made, and concurrent first
 * calls wait for one build.
 */
#include "sound/synth/Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tumbleton {

namespace synth {
namespace {

// Amplitude of harmonic n (1-based) for each shape; 0 leaves it out.
float Harmonic(Wave wave, int n) {
    const bool odd = n % 2 == 1;
    switch (wave) {
        case Wave::Sine:
            return n == 1 ? 1.0f : 0.0f;
        case Wave::Triangle:
            // The sign flips on every other odd harmonic: 1, -1/9, 1/25.
            return odd ? ((n / 2) % 2 == 0 ? 1.0f : -1.0f) / static_cast<float>(n * n) : 0.0f;
        case Wave::Square:
            return odd ? 1.0f / static_cast<float>(n) : 0.0f;
        case Wave::Saw:
            return 1.0f / static_cast<float>(n);
        case Wave::Soft:
            return n <= 4 ? 1.0f / static_cast<float>(n * n) : 0.0f;  // round, reedy
        case Wave::MajorChord:
            // Harmonics 4:5:6 form a major triad, its root two octaves above the table's own
            // pitch; the fainter ones double it an octave up.
            return n == 4 || n == 5 || n == 6 ? 1.0f : n == 8 || n == 10 || n == 12 ? 0.2f : 0.0f;
        case Wave::MinorChord:
            return n == 10 || n == 12 || n == 15 ? 1.0f : n == 20 || n == 24 || n == 30 ? 0.2f : 0.0f;
    }
    return 0.0f;
}

// Must stay in descending order, as the search takes the first count that fits.
constexpr std::array<int, 4> HarmonicCounts{48, 16, 6, 2};
constexpr float AudibleTop = 18000.0f;

struct Family {
    std::vector<Wavetable> byCount;
};

const Family& FamilyOf(Wave wave) {
    // MinorChord has to remain the last shape, or later ones would index past the array.
    constexpr int shapes = static_cast<int>(Wave::MinorChord) + 1;
    static const std::array<Family, shapes> families = [] {
        std::array<Family, shapes> all;
        for (int w = 0; w < shapes; ++w)
            for (int count : HarmonicCounts) all[w].byCount.emplace_back(static_cast<Wave>(w), count);
        return all;
    }();
    return families[static_cast<int>(wave)];
}

// sin(2 pi i / Size) for every entry; harmonic n of entry i is entry (n * i) mod Size, so building all the
// tables costs table lookups instead of a million sin() calls.
const std::vector<float>& BaseSine() {
    static const std::vector<float> sine = [] {
        std::vector<float> table(Wavetable::Size);
        for (int i = 0; i < Wavetable::Size; ++i)
            table[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / Wavetable::Size));
        return table;
    }();
    return sine;
}

}  // namespace

Wavetable::Wavetable(Wave wave, int harmonics) {
    const std::vector<float>& sine = BaseSine();
    for (int n = 1; n <= harmonics; ++n) {
        const float amplitude = Harmonic(wave, n);
        if (amplitude == 0.0f) continue;
        for (int i = 0; i < Size; ++i) table_[i] += amplitude * sine[(n * i) % Size];
    }
    table_[Size] = table_[0];
    // Dividing by the larger of the two extremes brings each shape to a peak of 1, however many
    // harmonics it has.
    const float peak = std::max(*std::max_element(table_.begin(), table_.end()),
                                -*std::min_element(table_.begin(), table_.end()));
    for (float& v : table_) v /= peak;
}

const Wavetable& Wavetable::For(Wave wave, float maxHz) {
    const Family& family = FamilyOf(wave);
    // The minor chord reaches harmonic 30, so only the 48-harmonic table holds it whole.
    if (wave == Wave::MajorChord || wave == Wave::MinorChord)
        return family.byCount.front();  // needs them all
    // At 440 Hz, 48 harmonics would reach 21120 Hz, so the 16-harmonic table (7040 Hz) is chosen;
    // from 3000 Hz up, two remain.
    for (size_t i = 0; i < HarmonicCounts.size(); ++i)
        if (maxHz * static_cast<float>(HarmonicCounts[i]) < AudibleTop) return family.byCount[i];
    return family.byCount.back();
}

}  // namespace synth

}  // namespace tumbleton
