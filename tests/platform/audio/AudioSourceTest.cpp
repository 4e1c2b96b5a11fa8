#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "harness/TestCore.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace tumbleton;

namespace {

using namespace engine;

// The length is cut to whole samples, and 0 seconds gives an empty clip. The constant 1000 is not
// silence, so the clip can be recognised in captured output.
std::shared_ptr<const AudioClip> ClipOf(float seconds) {
    const auto samples = static_cast<size_t>(seconds * AudioClip::SampleRate);
    return AudioClip::Make("test", std::vector<int16_t>(samples, 1000));
}

// One scene with one source, on the default (headless) device.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterScene("Audio",
                              [](Scene& s) { s.CreateObject("Speaker").AddComponent<AudioSource>(); });
        Engine::LoadScene("Audio");
        source = Engine::ActiveScene()->Find("Speaker")->GetComponent<AudioSource>();
    }

    static void Ticks(int n) { harness::TestCore::Step(n); }

    harness::TestCore core;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, AOneShotPlaysForItsClipsLengthInGameTime) {
    source->clip = ClipOf(0.5f);  // 30 ticks
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 29 ticks are 0.483 s, inside the clip, and 31 are 0.517 s, past it. The tick that falls
    // exactly on the end is left unchecked.
    Ticks(29);
    EXPECT_TRUE(source->isPlaying());
    Ticks(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheSilentDeviceTimesADeferredClipWithoutMakingItsSamples) {
    int made = 0;
    // The sample count is given apart from the function that makes the samples, so the length is
    // known without running it. The counter shows whether it ran.
    source->clip = AudioClip::Deferred("deferred", AudioClip::SampleRate / 2, [&made] {
        ++made;
        return std::vector<int16_t>(AudioClip::SampleRate / 2, 1000);
    });
    source->Play();
    Ticks(29);
    EXPECT_TRUE(source->isPlaying());
    Ticks(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(source->clip->made());
    // Asking for the samples runs the function; the second request is answered from the kept
    // result, so made stays at 1.
    EXPECT_EQ(source->clip->samples().size(), AudioClip::SampleRate / 2u);  // made when asked, once
    source->clip->samples();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(source->clip->made());
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeWhenTheGameIsSlowedOrFrozen) {
    source->clip = ClipOf(0.5f);
    Time::timeScale = 0.0f;  // a paused round: game time stands still, sound does not
    source->Play();
    // With a time scale of 0 these 31 ticks add no game time, so the clip can only end if playback
    // counts unscaled time.
    Ticks(31);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    source->clip = ClipOf(0.5f);
    source->Play();
    Ticks(20);
    source->Play();
    // Without the restart the clip would have ended at tick 30. It is still playing at 40, and the
    // 11 ticks below bring it to 31 after the second start.
    Ticks(20);  // 40 ticks after the first start, 20 after the second
    EXPECT_TRUE(source->isPlaying());
    Ticks(11);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    source->clip = ClipOf(0.5f);
    source->loop = true;
    source->Play();
    // Ten seconds, or twenty times the clip's length.
    Ticks(600);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AssigningAClipNeitherStartsNorStops) {
    source->clip = ClipOf(0.5f);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->clip = ClipOf(0.1f);
    // 20 ticks are 0.33 s, between 0.1 s and 0.5 s: the running sound keeps the clip it was
    // started with, and the new one waits for the next Play.
    Ticks(20);  // past the new clip's length, inside the playing one's
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayOrAnEmptyClipEndsAtOnce) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = ClipOf(0.0f);
    // Loop is on to cover the harder case: a clip of no length must end at once rather than repeat
    // forever.
    source->loop = true;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffSilencesItAndAnInactiveSourceRefusesToPlay) {
    source->clip = ClipOf(1.0f);
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on an inactive object does nothing but log the refusal with the object's name.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::Contains("Speaker is not active"));
}

TEST_F(AudioSourceTest, SourcesPlayIndependently) {
    auto& other = Engine::ActiveScene()->CreateObject("Other").AddComponent<AudioSource>();
    source->clip = ClipOf(1.0f);
    other.clip = ClipOf(0.25f);
    source->Play();
    other.Play();
    // 0.33 s is past the other clip's 0.25 s and well inside this source's 1 s.
    Ticks(20);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(other.isPlaying());
    other.Stop();
    EXPECT_TRUE(source->isPlaying());
}

// The sound card device, opened on SDL's driver named by SDL_AUDIODRIVER. The test core closes the sound
// card after each test, so every case opens it afresh on the driver it names.
class MixerDeviceTest : public AudioSourceTest {
protected:
    // Starts each test with the variable unset and puts the old value back at the end, which lets
    // the tests change it with plain setenv.
    harness::ScopedEnv driver{"SDL_AUDIODRIVER", std::nullopt};
};

TEST_F(MixerDeviceTest, WithoutAUsableAudioDeviceTheGameFallsBackToSilenceAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Failure is reported by the return value and the log, and the headless device stays current,
    // so sources can go on playing without a special case.
    EXPECT_FALSE(AudioDevice::UseMixer());
    EXPECT_EQ(AudioDevice::Current().name(), "headless");
    EXPECT_TRUE(Log::Contains("error: no sound device ("));
    source->clip = ClipOf(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());  // timed as on the headless device
}

TEST_F(MixerDeviceTest, OnTheMixerASourcePlaysOnItsOwnChannelAndStops) {
    // SDL's dummy driver takes the sound and throws it away, so the mixer opens on a machine
    // without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::UseMixer());
    EXPECT_EQ(AudioDevice::Current().name(), "mixer");
    auto& other = Engine::ActiveScene()->CreateObject("Other").AddComponent<AudioSource>();
    // Both sources share one clip, so stopping one must act on its own channel and not on whatever
    // plays that clip.
    source->clip = other.clip = ClipOf(0.5f);
    source->loop = other.loop = true;  // loops, so that the sound card's own pace cannot end them early
    source->Play();
    other.Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(other.isPlaying());
    other.Stop();
    EXPECT_FALSE(other.isPlaying());
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(MixerDeviceTest, TheSoundCardClosesOnlyOnceNoSourceHoldsAVoiceAndThenOpensAfresh) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::UseMixer());
    source->clip = ClipOf(0.5f);
    source->Play();
    // Refused while a voice is held: closing now would pull the device from under a source that is
    // still playing.
    AudioDevice::CloseMixer();
    EXPECT_EQ(AudioDevice::Current().name(), "mixer") << "a source still holds a voice on it";
    EXPECT_TRUE(Log::Contains("error: Audio: the sound card stays open while 1 source(s) hold a voice"));
    EXPECT_TRUE(source->isPlaying());

    // Destroying the object and running a tick gives up the source's voice, and after that the
    // close goes through.
    Engine::ActiveScene()->Destroy(source->gameObject());
    Ticks(1);
    AudioDevice::CloseMixer();
    EXPECT_EQ(AudioDevice::Current().name(), "headless");
    // A driver that cannot open shows that the card was really closed. Had it stayed open,
    // UseMixer could have succeeded without looking at the variable.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioDevice::UseMixer()) << "opened again, on the driver named now";
}

TEST_F(MixerDeviceTest, ASoundCardThatWouldNotOpenLeavesTheNextAttemptFreeToUseAnotherDriver) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    harness::ScopedEnv file("SDL_DISKAUDIOFILE", core.folder.File("no-such-folder/out.raw").string());
    EXPECT_FALSE(AudioDevice::UseMixer());  // the driver starts, the device does not open
    EXPECT_EQ(AudioDevice::Current().name(), "headless");
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u)
        << "the audio system stays up: quitting it waits for ALSA's device thread (some 70 ms)";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioDevice::UseMixer()) << "the audio system was started afresh on the driver named now";
}

// What SDL's disk driver wrote to `file` once it holds at least `samples` 16-bit samples (or after 5 s).
std::vector<int16_t> CapturedSamples(const std::filesystem::path& file, size_t samples) {
    for (int waited = 0; waited < 5000; waited += 10) {
        std::error_code ec;
        if (std::filesystem::file_size(file, ec) >= samples * sizeof(int16_t)) break;
        // Waits in real time, because SDL writes the file at its own pace and game ticks do not
        // drive it.
        SDL_Delay(10);
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Whole samples only: an odd byte at the end, from a write still under way, is dropped.
    std::vector<int16_t> out(bytes.size() / sizeof(int16_t));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(int16_t));
    return out;
}

TEST_F(MixerDeviceTest, ASoundCardOpenedAgainAfterTheMuteWasLiftedIsHeard) {
    // Two files, so that nothing from the muted card can mix with what is checked.
    const auto muted = core.folder.File("muted.raw"), heard = core.folder.File("heard.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    harness::ScopedEnv file("SDL_DISKAUDIOFILE", muted.string());
    if (!AudioDevice::UseMixer()) GTEST_SKIP() << "this SDL has no disk audio driver";
    // The order matters: the card is closed while muted, and the mute is lifted with no card open.
    // The card opened next must take the current setting, not the one the old card had.
    AudioDevice::SetMuted(true);
    AudioDevice::CloseMixer();
    AudioDevice::SetMuted(false);  // lifted while the silent device is in use

    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    ASSERT_TRUE(AudioDevice::UseMixer());
    source->clip = ClipOf(1.0f);
    // Looping keeps sound coming for as long as the capture waits.
    source->loop = true;
    source->Play();
    // 2 * 44100 / 5 is 17640 samples, or 35280 bytes in the file.
    const std::vector<int16_t> samples = CapturedSamples(heard, 2 * 44100 / 5);
    source->Stop();
    // Kept apart from the next check so that a file with no data is not mistaken for a silent one.
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }))
        << "the clip is heard";
}

// What the sound card got of one looping clip: captured by the disk driver from the card's opening until
// `frames` stereo frames after the first sound, then cut to exactly those frames.
std::vector<int16_t> CapturedLoop(const std::filesystem::path& file, std::shared_ptr<const AudioClip> clip,
                                  size_t frames) {
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    if (!AudioDevice::UseMixer()) return {};
    auto& speaker = Engine::ActiveScene()->CreateObject("Capture").AddComponent<AudioSource>();
    speaker.clip = std::move(clip);
    speaker.loop = true;
    speaker.Play();
    std::vector<int16_t> all = CapturedSamples(file, 2 * (frames + 4 * 44100 / 10));
    speaker.Stop();
    Engine::ActiveScene()->Destroy(speaker.gameObject());
    harness::TestCore::Step(1);
    AudioDevice::CloseMixer();
    const auto first = std::find_if(all.begin(), all.end(), [](int16_t s) { return s != 0; });
    if (static_cast<size_t>(all.end() - first) < 2 * frames) return {};
    return {first, first + static_cast<std::ptrdiff_t>(2 * frames)};
}

// A streamed clip is made a piece at a time on the audio thread; what the card gets must be exactly what
// it gets of the same samples held whole: across each piece's seam and across the loop's.
TEST_F(MixerDeviceTest, AStreamedClipSoundsExactlyAsTheSameSamplesHeld) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    std::vector<int16_t> samples(45000);  // one piece and a part: a seam, then the loop's seam
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(1000 + static_cast<int>((i * 7919) % 20000) - 10000);
    auto streamed = AudioClip::Streamed(
        "streamed", samples.size(), {}, [&samples](size_t from, size_t count, int16_t* out) {
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(from), count, out);
        });
    const size_t frames = 2 * samples.size() + 1000;
    const auto held = CapturedLoop(core.folder.File("held.raw"), AudioClip::Make("held", samples), frames);
    if (held.empty()) GTEST_SKIP() << "this SDL has no disk audio driver";
    const auto made = CapturedLoop(core.folder.File("streamed.raw"), streamed, frames);
    ASSERT_EQ(made.size(), held.size());
    const auto differ = std::mismatch(made.begin(), made.end(), held.begin());
    EXPECT_TRUE(differ.first == made.end())
        << "first difference at stereo frame " << (differ.first - made.begin()) / 2;
}

}  // namespace
