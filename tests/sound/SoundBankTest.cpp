#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "sound/SoundBank.h"
#include "sound/cues/CueRecipes.h"

using namespace tumbleton;

namespace {

struct Cue {
    std::string name;
    SoundBank::ClipPtr clip;
    bool music;
    bool loops;                    // repeated by its source: music, and the combo shout on the loop source
    std::vector<int16_t> samples;  // the whole sound, a streamed clip's made for the test
};

// The comparison has to sit under if constexpr: for the other cue types it would compare two
// unrelated enums and not compile.
template <typename Kind>
bool Loops(Kind cue) {
    if constexpr (std::is_same_v<Kind, BGM>) return true;
    if constexpr (std::is_same_v<Kind, SFX>) return cue == SFX::BLOCK_YELL;
    return false;
}

template <typename Kind>
void Collect(std::vector<Cue>& out) {
    for (Kind cue : CueInfo<Kind>::all) {
        out.push_back({std::string(CueInfo<Kind>::table) + "_" + std::string(CueName(cue)),
                       SoundBank::Get().Clip(cue), std::is_same_v<Kind, BGM>, Loops(cue),
                       SoundBank::Get().Clip(cue)->Whole()});
    }
}

std::vector<Cue> AllCues() {
    std::vector<Cue> all;
    Collect<BGM>(all);
    Collect<SFX>(all);
    Collect<STARTOVER>(all);
    Collect<BLOCKSOUND>(all);
    return all;
}

float PeakDbfs(const std::vector<int16_t>& samples) {
    int peak = 1;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20.0f * std::log10(static_cast<float>(peak) / 32767.0f);
}

TEST(SoundBank, EveryCueHasItsOwnNamedClipAndNoTwoSoundTheSame) {
    const std::vector<Cue> all = AllCues();
    ASSERT_EQ(all.size(), 6u + 16u + 6u + 15u);
    for (const Cue& cue : all) {
        ASSERT_TRUE(cue.clip) << cue.name;
        EXPECT_EQ(cue.clip->name(), cue.name);
        EXPECT_GT(cue.clip->length(), 0.1f) << cue.name;
    }
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b)
            EXPECT_NE(all[a].samples, all[b].samples) << all[a].name << " and " << all[b].name;
}

TEST(SoundBank, NothingClipsAndMusicSitsWellUnderTheEffects) {
    for (const Cue& cue : AllCues()) {
        const float peak = PeakDbfs(cue.samples);
        if (cue.music) {
            EXPECT_NEAR(peak, SoundBank::MusicPeakDbfs, 0.2f) << cue.name;
        } else {
            EXPECT_NEAR(peak, SoundBank::EffectPeakDbfs, 0.2f) << cue.name;
        }
        EXPECT_LT(peak, -0.5f) << cue.name;
    }
    EXPECT_LE(SoundBank::MusicPeakDbfs, SoundBank::EffectPeakDbfs - 6.0f);
}

// A jump between two neighbouring samples much larger than the steps just around it is heard as a click.
// For a loop that means the seam: what rings at the end must carry on at the start.
int LargestStepAround(const std::vector<int16_t>& s, size_t at) {
    int largest = 0;
    // Covers eight steps, from at - 4 to at + 3, and at must be at least 4 or the unsigned
    // subtraction wraps and no step is measured. The caller's two positions stop short of the
    // seam: 4 covers steps 0 to 7, and size - 5 ends with the step into the last sample.
    for (size_t i = at - 4; i < at + 4; ++i) {
        const size_t n = s.size();
        largest = std::max(largest, std::abs(s[(i + 1) % n] - s[i % n]));
    }
    return largest;
}

TEST(SoundBank, LoopsRepeatWithoutAClickAndOneShotsStartAndEndInSilence) {
    for (const Cue& cue : AllCues()) {
        const auto& s = cue.samples;
        if (cue.loops) {
            const int seam = std::abs(s.front() - s.back());
            // The steps just before and just after the seam, not across it.
            EXPECT_LE(seam, 2 * std::max(LargestStepAround(s, 4), LargestStepAround(s, s.size() - 5)) + 8)
                << cue.name << ": the seam clicks";
        } else {
            EXPECT_LT(std::abs(static_cast<int>(s.back())), 330) << cue.name << ": cut off while sounding";
            EXPECT_LT(std::abs(static_cast<int>(s.front())), 330) << cue.name << ": starts with a click";
        }
    }
}

// The bank promises each clip's length before making it, from a dry run of the recipe.
template <typename Kind>
void ExpectDryRunsAsLongAsTheSound() {
    for (Kind cue : CueInfo<Kind>::all) {
        int dry = 0;
        {
            synth::Signal::Measuring measuring;
            dry = cues::Render(cue).size();
        }
        EXPECT_EQ(dry, cues::Render(cue).size()) << CueInfo<Kind>::table << "_" << CueName(cue);
        EXPECT_EQ(static_cast<size_t>(dry), SoundBank::Get().Clip(cue)->Whole().size()) << CueName(cue);
    }
}

TEST(SoundBank, EveryClipIsAsLongAsItsLengthPromisedBeforeItWasMade) {
    ExpectDryRunsAsLongAsTheSound<BGM>();
    ExpectDryRunsAsLongAsTheSound<SFX>();
    ExpectDryRunsAsLongAsTheSound<STARTOVER>();
    ExpectDryRunsAsLongAsTheSound<BLOCKSOUND>();
}

// A streamed clip is made a piece at a time as it plays. Whatever the pieces, they must join into exactly
// the samples of the whole render at the whole sound's level: a seam that differed by a sample could
// click, and a level found per piece would pump.
template <typename Kind>
void ExpectPiecesJoinIntoTheWholeRender(float peakDbfs, int& streamed) {
    for (Kind cue : CueInfo<Kind>::all) {
        const SoundBank::ClipPtr clip = SoundBank::Get().Clip(cue);
        if (!clip->streamed()) continue;
        ++streamed;
        synth::Signal whole = cues::Render(cue);
        whole.NormaliseTo(peakDbfs);
        const std::vector<int16_t> expected = whole.ToPcm();
        ASSERT_EQ(expected.size(), clip->sampleCount()) << CueName(cue);
        EXPECT_TRUE(clip->samples().empty()) << CueName(cue) << ": a streamed clip holds no samples";
        // The sound card's piece, an odd size that leaves a short last piece, and one that starts
        // mid-note near the loop's end.
        for (size_t piece : {size_t{32768}, size_t{7919}}) {
            std::vector<int16_t> joined(expected.size());
            for (size_t from = 0; from < joined.size(); from += piece)
                EXPECT_EQ(clip->Read(from, piece, joined.data() + from),
                          std::min(piece, joined.size() - from));
            EXPECT_TRUE(joined == expected) << CueName(cue) << " in pieces of " << piece;
        }
        std::vector<int16_t> tail(5000);
        const size_t from = expected.size() - 3000;
        EXPECT_EQ(clip->Read(from, tail.size(), tail.data()), 3000u) << "cut short at the clip's end";
        EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + 3000, expected.begin() + from)) << CueName(cue);
    }
}

TEST(SoundBank, StreamedClipsComeOutInPiecesAsTheWholeRender) {
    int streamed = 0;
    ExpectPiecesJoinIntoTheWholeRender<BGM>(SoundBank::MusicPeakDbfs, streamed);
    ExpectPiecesJoinIntoTheWholeRender<SFX>(SoundBank::EffectPeakDbfs, streamed);
    ExpectPiecesJoinIntoTheWholeRender<STARTOVER>(SoundBank::EffectPeakDbfs, streamed);
    ExpectPiecesJoinIntoTheWholeRender<BLOCKSOUND>(SoundBank::EffectPeakDbfs, streamed);
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    EXPECT_EQ(streamed, 0) << "a page without threads mixes on its own thread and holds every clip";
#else
    EXPECT_EQ(streamed, 6 + 2) << "every music loop, the combo shout and the last seconds' ticking";
    for (BGM track : CueInfo<BGM>::all) EXPECT_TRUE(SoundBank::Get().Clip(track)->streamed());
#endif
}

TEST(SoundBank, MusicLoopsAreShortAndTheLastSecondsWarningLastsSevenSeconds) {
    for (BGM track : CueInfo<BGM>::all) {
        const float length = SoundBank::Get().Clip(track)->length();
        EXPECT_GE(length, 3.9f) << CueName(track);
        EXPECT_LE(length, 16.0f) << CueName(track);
    }
    EXPECT_NEAR(SoundBank::Get().Clip(STARTOVER::LAST_7S)->length(), 7.0f, 0.01f);
}

}  // namespace
