#include "AutoPlay.h"

#include "RunSummary.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "scenes/bot/AutoPlayer.h"

namespace {

constexpr const char* HookKey = "autoplay";
bool finished = false;

}  // namespace

void AutoPlay::Arm(int rounds) {
    AutoPlayer::stats = {};
    AutoPlayer::roundsWanted = rounds;
    finished = false;
    AutoPlayer::onFinished = [] {
        finished = true;
        engine::Device::RequestQuit();
    };
    engine::Engine::AddSceneLoadedHook(HookKey, [](engine::Scene& scene) {
        if (scene.name() == Scene) scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
}

void AutoPlay::Disarm() {
    engine::Engine::AddSceneLoadedHook(HookKey, [](engine::Scene&) {});
    AutoPlayer::onFinished = nullptr;
}

bool AutoPlay::Finished() {
    return finished;
}

void AutoPlay::Report(RunSummary& summary) {
    const AutoPlayStats& s = AutoPlayer::stats;
    summary.Set("rounds", static_cast<int64_t>(s.roundsPlayed));
    summary.Set("paths", static_cast<int64_t>(s.paths));
    summary.Set("taps", static_cast<int64_t>(s.taps));
    summary.Set("bestScore", static_cast<int64_t>(s.bestScore));
    summary.Set("totalScore", static_cast<int64_t>(s.totalScore));
    summary.Set("scores", s.scores);
}
