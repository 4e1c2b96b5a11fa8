#include "sound/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "sound/cues/CueRecipes.h"

namespace {

template <typename Cue>
SoundBank::ClipPtr Make(Cue cue, float peakDbfs) {
    synth::Signal signal = cues::Render(cue);
    signal.NormaliseTo(peakDbfs);
    std::string name = std::string(CueInfo<Cue>::table) + "_" + std::string(CueName(cue));
    return engine::AudioClip::Make(std::move(name), signal.ToPcm());
}

using Job = std::function<void()>;

// One job per cue: each renders into its own slot of the bank.
template <typename Cue, size_t N>
void AddJobs(std::vector<Job>& jobs, std::array<SoundBank::ClipPtr, N>& clips, float peakDbfs) {
    for (Cue cue : CueInfo<Cue>::all)
        jobs.emplace_back([&clips, cue, peakDbfs] { clips[static_cast<size_t>(cue)] = Make(cue, peakDbfs); });
}

// The cues are independent pure computations, so they are spread over a few worker threads that are all
// joined before the bank is handed out; the game itself never sees another thread. The longest jobs (the
// music) come first so that they do not end up last on one worker.
void RunAll(const std::vector<Job>& jobs) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    std::vector<std::thread> pool;
    for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

template <typename Cue, size_t N>
SoundBank::ClipPtr Find(const std::array<SoundBank::ClipPtr, N>& clips, Cue cue) {
    const auto index = static_cast<size_t>(cue);
    return index < N ? clips[index] : nullptr;
}

}  // namespace

// Thread-safe by the language's rule for function-local statics: a Get() that arrives while the worker
// is still making the bank waits for it.
const SoundBank& SoundBank::Made() {
    static const SoundBank bank;
    return bank;
}

namespace {
std::mutex preparerLock;
std::thread preparer;
}  // namespace

void SoundBank::Prepare() {
    std::lock_guard<std::mutex> hold(preparerLock);
    if (!preparer.joinable()) preparer = std::thread([] { Made(); });
}

void SoundBank::FinishPreparing() {
    std::lock_guard<std::mutex> hold(preparerLock);
    if (preparer.joinable()) preparer.join();
}

const SoundBank& SoundBank::Get() {
    const SoundBank& bank = Made();
    // The log is the main thread's: the line is written here, not by whichever thread made the bank.
    static bool logged = false;
    if (!logged) {
        logged = true;
        const size_t count =
            bank.bgms_.size() + bank.sfxs_.size() + bank.startOvers_.size() + bank.blocks_.size();
        char line[96];
        std::snprintf(line, sizeof line, "Sound bank: %zu clips synthesised in %.1f ms", count,
                      bank.synthesisMs_);
        engine::Log::Debug(line);
    }
    return bank;
}

SoundBank::SoundBank() {
    // A monotonic clock only measures how long the synthesis took; nothing in the game depends on it.
    const auto started = std::chrono::steady_clock::now();
    std::vector<Job> jobs;
    AddJobs<BGM>(jobs, bgms_, MusicPeakDbfs);
    AddJobs<SFX>(jobs, sfxs_, EffectPeakDbfs);
    AddJobs<STARTOVER>(jobs, startOvers_, EffectPeakDbfs);
    AddJobs<BLOCKSOUND>(jobs, blocks_, EffectPeakDbfs);
    RunAll(jobs);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    synthesisMs_ = took.count();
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
