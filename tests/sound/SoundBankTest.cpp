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
    bool loops;  // repeated by its source: music, and the combo shout on the loop source
};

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
                       SoundBank::Get().Clip(cue), std::is_same_v<Kind, BGM>, Loops(cue)});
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

float PeakDbfs(const engine::AudioClip& clip) {
    int peak = 1;
    for (int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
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
            EXPECT_NE(all[a].clip->samples(), all[b].clip->samples())
                << all[a].name << " and " << all[b].name;
}

TEST(SoundBank, NothingClipsAndMusicSitsWellUnderTheEffects) {
    for (const Cue& cue : AllCues()) {
        const float peak = PeakDbfs(*cue.clip);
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
    for (size_t i = at - 4; i < at + 4; ++i) {
        const size_t n = s.size();
        largest = std::max(largest, std::abs(s[(i + 1) % n] - s[i % n]));
    }
    return largest;
}

TEST(SoundBank, LoopsRepeatWithoutAClickAndOneShotsStartAndEndInSilence) {
    for (const Cue& cue : AllCues()) {
        const auto& s = cue.clip->samples();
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
        EXPECT_EQ(static_cast<size_t>(dry), SoundBank::Get().Clip(cue)->samples().size()) << CueName(cue);
    }
}

TEST(SoundBank, EveryClipIsAsLongAsItsLengthPromisedBeforeItWasMade) {
    ExpectDryRunsAsLongAsTheSound<BGM>();
    ExpectDryRunsAsLongAsTheSound<SFX>();
    ExpectDryRunsAsLongAsTheSound<STARTOVER>();
    ExpectDryRunsAsLongAsTheSound<BLOCKSOUND>();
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
