// The limiter on the final mix: nothing leaves above the ceiling, quiet sound passes untouched (only
// late), and the gain comes back after a loud moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/Limiter.h"

namespace {

using engine::Limiter;

constexpr int Rate = 44100;
constexpr int Channels = 2;
constexpr float Full = 32768.0f;

// Interleaved stereo: a sine of `amplitude` (1 = full scale) on the left, the same turned over on the
// right, as two sources panned apart would sum.
std::vector<int16_t> Sine(float amplitude, float hertz, int frames) {
    std::vector<int16_t> s(static_cast<size_t>(frames) * Channels);
    for (int f = 0; f < frames; ++f) {
        const float v = amplitude * std::sin(2 * 3.14159265f * hertz * f / Rate);
        s[f * 2] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 0.99997f) * Full));
        s[f * 2 + 1] = static_cast<int16_t>(-s[f * 2]);
    }
    return s;
}

float Peak(const std::vector<int16_t>& s, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak / Full;
}

// In blocks of varying size, as the audio thread hands them over.
void ProcessInBlocks(Limiter& limiter, std::vector<int16_t>& s) {
    const int frames = static_cast<int>(s.size() / Channels);
    int done = 0;
    for (int block = 1; done < frames; block = block * 3 % 1021 + 7) {
        const int n = std::min(block, frames - done);
        limiter.Process(s.data() + static_cast<size_t>(done) * Channels, n);
        done += n;
    }
}

TEST(Limiter, WhatWouldPassTheCeilingIsTurnedDownToItAndNoFurther) {
    // The makeup gain doubles a mix that is already loud: the sum would reach 1.7 of full scale.
    const Limiter::Settings settings{.ceiling = 0.891f, .makeup = 2.0f};
    for (float hertz : {55.0f, 440.0f, 3520.0f}) {
        Limiter limiter(settings, Rate, Channels);
        std::vector<int16_t> s = Sine(0.85f, hertz, Rate / 2);
        ProcessInBlocks(limiter, s);
        EXPECT_LE(Peak(s), 0.8915f) << hertz << " Hz";
        EXPECT_GE(Peak(s), 0.85f) << hertz << " Hz: limited, not crushed";
        EXPECT_GT(limiter.framesLimited(), 0) << hertz << " Hz";
    }
}

TEST(Limiter, QuietSoundPassesUnchangedOnlyLate) {
    Limiter limiter(Limiter::Settings{.makeup = 2.0f}, Rate, Channels);
    const std::vector<int16_t> in = Sine(0.3f, 440, 4000);
    std::vector<int16_t> out = in;
    ProcessInBlocks(limiter, out);
    const size_t late = static_cast<size_t>(limiter.lookaheadFrames()) * Channels;
    for (size_t i = 0; i < late; ++i) ASSERT_EQ(out[i], 0) << "the look-ahead starts in silence";
    for (size_t i = late; i < out.size(); ++i) ASSERT_NEAR(out[i], 2 * in[i - late], 1) << i;
    EXPECT_EQ(limiter.framesLimited(), 0);
}

TEST(Limiter, AfterALoudMomentTheGainComesBack) {
    Limiter limiter(Limiter::Settings{.makeup = 2.0f, .releaseSeconds = 0.05f}, Rate, Channels);
    std::vector<int16_t> loud = Sine(0.9f, 440, Rate / 10);
    limiter.Process(loud.data(), Rate / 10);
    // Half a second later (ten release times) a quiet tone is back at its full made-up level.
    std::vector<int16_t> quiet = Sine(0.3f, 440, Rate);
    limiter.Process(quiet.data(), Rate);
    EXPECT_NEAR(Peak(quiet, quiet.size() / 2), 0.6f, 0.01f);
}

}  // namespace
