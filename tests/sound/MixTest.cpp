// The mix the player hears never clips: every source of a round's sound manager at once — music, a
// clear, the tile voice, a second effect, the combo shout and a countdown voice — through the real
// sound card path (the mixer, headroom, the limiter), captured by SDL's disk driver.

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "SoundSceneTest.h"
#include "platform/audio/AudioDevice.h"

using namespace tumbleton;

namespace {

using MixTest = SoundSceneTest;

std::vector<int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

TEST_F(MixTest, EverySourceAtOnceStaysUnderFullScale) {
    const std::filesystem::path capture = folder->Path() / "mix.raw";
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", capture.string());
    if (!engine::AudioDevice::UseMixer()) GTEST_SKIP() << "this SDL has no disk audio driver";

    manager->PlayBGM(BGM::GAME_DAY);
    manager->PlaySFX(SFX::EAT_1);
    manager->PlayBLOCKSOUND(BLOCKSOUND::PUMPKIN_HAPPY);
    manager->PlaySFX(SFX::DOG);  // the primary still sounds: on the secondary source
    manager->PlaySFX(SFX::BLOCK_YELL, 8);
    manager->PlaySTART_OVER(STARTOVER::START);
    ASSERT_TRUE(manager->sfx->isPlaying());
    // The sound card keeps its own time: wait (not for ever) until the clear's chord has sounded out.
    for (int waited = 0; manager->sfx->isPlaying() && waited < 20000; waited += 10) SDL_Delay(10);
    engine::AudioDevice::SetMuted(true);  // nothing more is written that could be cut off half-read
    SDL_Delay(100);

    const std::vector<int16_t> samples = ReadSamples(capture);
    ASSERT_GT(samples.size(), 44100u) << "at least half a second of stereo";
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, 29205) << "-1 dBFS is the ceiling";
    EXPECT_GT(peak, 16384) << "the sources are heard, loud: over -6 dBFS";
}

}  // namespace
