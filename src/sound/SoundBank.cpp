#include "sound/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"
#include "sound/cues/CueRecipes.h"

namespace tumbleton {

namespace {

// A browser build without threads has no warm-up: each clip is made when it is first played.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// Clips at least this long are streamed: made a piece at a time as they play, never held whole. That is
// the music and the two long effects (the combo shout and the last seconds' ticking): 3.6 MB held for
// this half of the day's music and those two otherwise; the short effects are held, 2 MB in all. A
// browser build without threads mixes on the page's own thread, where a piece made in the mix would
// lengthen a frame on a slow phone: there every clip is held, as before.
constexpr float StreamFromSeconds = kThreads ? 3.0f : 1e9f;
// The preparation of a streamed clip finds the peak of its whole sound in pieces of this many samples.
constexpr int LevelPiece = 65536;

// A streamed cue's sound: a window of its recipe's render, at the level of the whole sound. The level
// is found once, by rendering the whole sound in pieces; every piece then comes out sample for sample as
// the same samples of the whole render.
template <typename Cue>
SoundBank::ClipPtr Streamed(Cue cue, float peakDbfs, size_t samples, std::string name) {
    auto gain = std::make_shared<float>(1.0f);  // set by the preparation, before any piece is made
    auto prepare = [cue, peakDbfs, gain, samples] {
        float peak = 0.0f;
        for (size_t from = 0; from < samples; from += LevelPiece) {
            synth::Signal::Window window(static_cast<int>(from), LevelPiece);
            peak = std::max(peak, cues::Render(cue).Peak());
        }
        synth::Signal::ReleaseScratch();
        *gain = synth::Signal::GainFor(peak, peakDbfs);
    };
    auto piece = [cue, gain](size_t from, size_t count, int16_t* out) {
        synth::Signal::Window window(static_cast<int>(from), static_cast<int>(count));
        synth::Signal signal = cues::Render(cue);
        signal.Scale(*gain);
        signal.ToPcm(out);
        synth::Signal::ReleaseScratch();
    };
    return engine::AudioClip::Streamed(std::move(name), samples, std::move(prepare), std::move(piece));
}

// A cue's clip: its length from a dry run of the recipe now, its sound when first asked for.
template <typename Cue>
SoundBank::ClipPtr Make(Cue cue, float peakDbfs) {
    size_t samples = 0;
    {
        synth::Signal::Measuring dry;
        samples = static_cast<size_t>(cues::Render(cue).size());
    }
    std::string name = std::string(CueInfo<Cue>::table) + "_" + std::string(CueName(cue));
    if (static_cast<float>(samples) >= StreamFromSeconds * synth::Signal::Rate)
        return Streamed(cue, peakDbfs, samples, std::move(name));
    return engine::AudioClip::Deferred(std::move(name), samples, [cue, peakDbfs] {
        synth::Signal signal = cues::Render(cue);
        signal.NormaliseTo(peakDbfs);
        synth::Signal::ReleaseScratch();
        return signal.ToPcm();
    });
}

template <typename Cue, size_t N>
void MakeAll(std::array<SoundBank::ClipPtr, N>& clips, float peakDbfs) {
    for (Cue cue : CueInfo<Cue>::all) clips[static_cast<size_t>(cue)] = Make(cue, peakDbfs);
}

template <typename Cue, size_t N>
SoundBank::ClipPtr Find(const std::array<SoundBank::ClipPtr, N>& clips, Cue cue) {
    const auto index = static_cast<size_t>(cue);
    return index < N ? clips[index] : nullptr;
}

// The warm-up: a worker thread making the held clips and preparing the streamed ones, in the order the
// game first needs them. The game itself never sees another thread: a clip it asks for while the worker
// is making it simply waits for that one.
struct WarmUpWork {
    std::mutex lock;
    std::vector<std::thread> workers;
    std::vector<SoundBank::ClipPtr> clips;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
};

// What the synthesis freed goes back to the system at once instead of staying with the process.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

WarmUpWork& Work() {
    static WarmUpWork work;
    return work;
}

}  // namespace

const SoundBank& SoundBank::Made() {
    static const SoundBank bank;
    return bank;
}

const SoundBank& SoundBank::Get() {
    const SoundBank& bank = Made();
    static bool logged = false;
    if (!logged) {
        logged = true;
        const size_t count =
            bank.bgms_.size() + bank.sfxs_.size() + bank.startOvers_.size() + bank.blocks_.size();
        char line[112];
        std::snprintf(line, sizeof line,
                      "Sound bank: %zu clips measured in %.1f ms, each made when first played", count,
                      bank.measuringMs_);
        engine::Log::Debug(line);
    }
    return bank;
}

SoundBank::SoundBank() {
    // A monotonic clock only measures how long the dry runs took; nothing in the game depends on it.
    const auto started = std::chrono::steady_clock::now();
    MakeAll<BGM>(bgms_, MusicPeakDbfs);
    MakeAll<SFX>(sfxs_, EffectPeakDbfs);
    MakeAll<STARTOVER>(startOvers_, EffectPeakDbfs);
    MakeAll<BLOCKSOUND>(blocks_, EffectPeakDbfs);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    measuringMs_ = took.count();
}

void SoundBank::WarmUp() {
    if (!kThreads) return;
    WarmUpWork& work = Work();
    std::lock_guard<std::mutex> hold(work.lock);
    if (!work.workers.empty()) return;
    const SoundBank& bank = Get();
    // The music of the other half of the day is left to be prepared if the hour turns while a track starts
    // (a track plays the hour's music when it starts).
    const bool day = engine::LocalClock::IsDay();
    const BGM menu = day ? BGM::MENU_DAY : BGM::MENU_NIGHT;
    std::vector<ClipPtr> later;
    for (BGM cue : CueInfo<BGM>::all) {
        const bool dayOnly = cue == BGM::GAME_DAY || cue == BGM::MENU_DAY;
        const bool nightOnly = cue == BGM::GAME_NIGHT || cue == BGM::MENU_NIGHT;
        if ((day && nightOnly) || (!day && dayOnly) || cue == menu) continue;
        later.push_back(bank.Clip(cue));
    }
    std::vector<ClipPtr> effects(bank.sfxs_.begin(), bank.sfxs_.end());
    effects.insert(effects.end(), bank.startOvers_.begin(), bank.startOvers_.end());
    effects.insert(effects.end(), bank.blocks_.begin(), bank.blocks_.end());
    // The short ones first: the first screens' effects are ready soonest.
    std::stable_sort(effects.begin(), effects.end(),
                     [](const ClipPtr& a, const ClipPtr& b) { return a->length() < b->length(); });
    // The menu's music first (the menu starts it at once), then the held effects, then what a round
    // plays first: the streamed clips' preparations cost a piece's memory, the held ones their samples.
    work.clips.push_back(bank.Clip(menu));
    for (const ClipPtr& clip : effects) (clip->streamed() ? later : work.clips).push_back(clip);
    work.clips.insert(work.clips.end(), later.begin(), later.end());
    // One worker: a clip is synthesised in floats before it becomes 16-bit samples, and several workers
    // would hold several of those at once, each in a heap of its own that keeps what was freed. The
    // whole bank takes it well under a second, far ahead of the first round's music.
    work.workers.emplace_back([&work] {
        for (size_t i = work.next++; i < work.clips.size() && !work.stop; i = work.next++)
            work.clips[i]->Prepare();
        ReturnFreedMemory();
    });
}

void SoundBank::FinishWarmUp() {
    WarmUpWork& work = Work();
    std::lock_guard<std::mutex> hold(work.lock);
    work.stop = true;
    for (std::thread& t : work.workers) t.join();
    work.workers.clear();
}

SoundBank::ClipPtr SoundBank::Clip(BGM cue) const {
    return Find(bgms_, cue);
}
SoundBank::ClipPtr SoundBank::Clip(SFX cue) const {
    return Find(sfxs_, cue);
}
SoundBank::ClipPtr SoundBank::Clip(STARTOVER cue) const {
    return Find(startOvers_, cue);
}
SoundBank::ClipPtr SoundBank::Clip(BLOCKSOUND cue) const {
    return Find(blocks_, cue);
}

}  // namespace tumbleton
