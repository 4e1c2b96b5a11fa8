/*
 * Brings the process back to a known start in two stages: the engine's own state first, then the
 * resets that the layers above it registered. Registrations sit in a keyed list that lives as long
 * as the process and is walked in the order the keys first arrived. The seed and hour reach only
 * the engine stage; a layer's reset takes no arguments and runs on an engine that is already
 * reset.
 */
#include "harness/RunWideState.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/ads/AdClient.h"
#include "platform/android/AndroidBridge.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Accessibility.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/FileFaults.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Network.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/WriteBatch.h"
#include "platform/render/FontFiles.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

namespace tumbleton {

namespace harness {
namespace {

template <class Fn>
struct Keyed {
    std::string key;
    Fn fn;
};

// A known key gets its function swapped in place, so it keeps its turn: after "a", "b" and "a"
// again, the list is still a, b, with the newer function for a. The result is always true, which
// lets a namespace-scope constant call this as its initialiser.
template <class Fn>
bool AddTo(std::vector<Keyed<Fn>>& list, std::string key, Fn fn) {
    for (auto& entry : list)
        if (entry.key == key) {
            entry.fn = std::move(fn);
            return true;
        }
    list.push_back({std::move(key), std::move(fn)});
    return true;
}

// The list is a function-local static because layers register during static initialisation, whose
// order across source files is not fixed; the first caller constructs it.
std::vector<Keyed<std::function<void()>>>& Resets() {
    static std::vector<Keyed<std::function<void()>>> resets;
    return resets;
}

void ResetEngine(uint64_t seed, int hour) {
    // The scene first: its components' OnDestroy still sees the engine as it was.
    engine::Engine::Shutdown(true);
    engine::Engine::SetDrawing(false);
    engine::Input::Reset();
    engine::UiSystem::Reset();
    engine::Time::Reset();
    engine::Log::SetSink(nullptr);
    engine::Log::SetProblemSink(stderr);
    engine::Log::ClearProblems();
    engine::Log::Clear();
    // Seeded on each reset, so a test's draws do not depend on how many an earlier test made.
    engine::Random::Seed(seed);
    engine::LocalClock::PinHour(hour);
    engine::Device::SetHeadless(true);
    engine::Device::ClearQuit();
    engine::Device::SetClipboardText("");
    engine::Network::SetReachable(std::nullopt);
    engine::AssetFolder::Reset();
    engine::AtomicFile::SetBeforeRenameHookForTests({});
    engine::AtomicFile::SetReadErrorForTests(0);
    engine::AtomicFile::SetMoveAsideErrorForTests(0);
    engine::FileFaults::Clear();
    engine::SaveHealth::Reset();
    engine::DataFolder::Release();
    engine::SettingsStore::Reload();
    engine::Accessibility::Reset();
    // Every source died with the scene, so the sound card can close: the next UseMixer opens it afresh.
    engine::AudioDevice::CloseMixer();
    engine::AudioDevice::UseHeadless();
    engine::AudioDevice::SetPaused(false);
    engine::AudioDevice::SetMuted(false);
    engine::Renderer::Shutdown();
    engine::FontFiles::SetEmojiPath({});
    // New objects go in here and on the next line, replacing whatever clients a test had
    // installed.
    engine::AdClient::Install(engine::MakeDesktopAdClient());
    engine::AndroidBridge::Install(std::make_unique<engine::DesktopAndroidBridge>());
}

}  // namespace

bool RunWideState::Add(std::string key, std::function<void()> reset) {
    return AddTo(Resets(), std::move(key), std::move(reset));
}

void RunWideState::Reset(uint64_t seed, int hour) {
    ResetEngine(seed, hour);
    // A reset must not add a new key: growing the vector would invalidate this loop's iterators.
    for (auto& [key, reset] : Resets()) reset();
    // A layer's reset may log (a store reading its folder); the test starts on an empty log.
    engine::Log::Clear();
}

}  // namespace harness

}  // namespace tumbleton
