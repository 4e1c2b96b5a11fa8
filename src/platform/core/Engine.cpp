/*
 * Drives the game one tick at a time over a single shared state: the active scene, an optional
 * cover scene shown in its place, registered systems and loads in progress. A tick runs input,
 * starts, updates, routines, drawing and destruction in that order, and only then advances loading
 * and switches scenes. While a cover is up it receives the ticks instead, so the game's scene, its
 * clock and any queued load wait until it is lowered.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <map>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

// Fewest ticks an asynchronous load reports progress over, so a loading bar is seen to move.
constexpr int MinAsyncTicks = 3;

struct AsyncLoad {
    std::shared_ptr<AsyncOperation> op;
    std::vector<std::function<void()>> steps;
    size_t done = 0;
    int ticks = 0;
};

struct EngineState {
    std::map<std::string, Engine::SceneBuilder, std::less<>> builders;
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> preload;
    struct Installed {
        Engine::Phase phase;
        std::string key;
        Engine::System run;
    };
    std::vector<Installed> systems;
    std::vector<std::pair<std::string, std::function<void(Scene&)>>> loadedHooks;
    std::unique_ptr<Scene> scene;
    std::string pending;
    std::unique_ptr<AsyncLoad> async;
    std::unique_ptr<Scene> cover;
    bool lowerCover = false;
    bool drawing = false;
};

EngineState& E() {
    static EngineState e;
    return e;
}

void RunSystems(Engine::Phase phase, Scene& scene) {
    for (auto& system : E().systems)
        if (system.phase == phase) system.run(scene);
}

void SwitchTo(const std::string& name) {
    auto& e = E();
    auto it = e.builders.find(name);
    // An unknown name is logged and leaves the current scene running, because nothing has been
    // torn down yet.
    if (it == e.builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build");
        return;
    }
    auto next = std::make_unique<Scene>(name);
    if (e.scene) {
        // Survivors must move to the new scene before the old one is unloaded, or they would go
        // down with it.
        e.scene->HandOverSurvivors(*next);
        e.scene->Unload();
        e.scene.reset();
    }
    // Made active before its builder runs, so ActiveScene() already returns the new scene during
    // the build. The loaded hooks wait until the build bracket has closed.
    e.scene = std::move(next);
    {
        BuildScope bracket(*e.scene);
        it->second(*e.scene);
    }
    Log::Debug("Scene loaded: " + name);
    for (auto& [key, hook] : e.loadedHooks) hook(*e.scene);
}

void StepAsync() {
    auto& e = E();
    if (!e.async) return;
    auto& load = *e.async;
    ++load.ticks;
    if (load.done < load.steps.size()) load.steps[load.done++]();
    // Progress is the smaller of the tick and step shares, at one step per tick. No steps or one
    // step takes three ticks, reading 1/3, 2/3, 1; five steps take five ticks.
    const int total = std::max<int>(MinAsyncTicks, static_cast<int>(load.steps.size()));
    const float byTicks = static_cast<float>(load.ticks) / total;
    const float bySteps = load.steps.empty() ? 1.f : static_cast<float>(load.done) / load.steps.size();
    load.op->progress = std::min(byTicks, bySteps);
    if (load.op->progress >= 1.f) {
        load.op->progress = 1.f;
        load.op->isDone = true;
        // The load only queues the name; Tick makes the switch right after this returns.
        e.pending = load.op->sceneName;
        e.async.reset();
    }
}

void DropCover() {
    auto& e = E();
    e.lowerCover = false;
    if (!e.cover) return;
    e.cover->Unload();
    e.cover.reset();
}

// A tick while a cover is up: the game's scene and clock stand still; the cover gets the tick.
void TickCover() {
    // Time::BeginTick is left out on purpose here, which is what holds the game's clock still.
    auto& e = E();
    Input::BeginTick();
    Scene& cover = *e.cover;
    RunSystems(Engine::Phase::AfterInput, cover);
    cover.RunStarts();
    cover.RunUpdates();
    RunSystems(Engine::Phase::AfterRoutines, cover);
    if (e.drawing) RunSystems(Engine::Phase::Draw, cover);
    cover.FlushDestroys();
    // A cover lowered during its own tick goes only now, after its updates and drawing have
    // finished with it.
    if (e.lowerCover) DropCover();
}

}  // namespace

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    E().builders[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) {
    return E().builders.find(name) != E().builders.end();
}

void Engine::AddPreloadStep(std::string scene, std::function<void()> step) {
    E().preload[std::move(scene)].push_back(std::move(step));
}

void Engine::LoadScene(std::string name) {
    auto& e = E();
    // With no scene yet there is no tick to protect, so the first one is built at once. Later
    // requests wait for the end of a tick, and a newer name replaces an older one.
    if (!e.scene) {
        SwitchTo(name);
        return;
    }
    e.pending = std::move(name);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string name) {
    auto& e = E();
    auto load = std::make_unique<AsyncLoad>();
    load->op = std::make_shared<AsyncOperation>();
    load->op->sceneName = name;
    // The steps are copied, so the registered list can serve the next load of the same scene.
    if (auto it = e.preload.find(name); it != e.preload.end()) load->steps = it->second;
    auto op = load->op;
    // Replaces any load still in progress, whose operation then stops advancing.
    e.async = std::move(load);
    return op;
}

Scene* Engine::ActiveScene() {
    return E().scene.get();
}

const std::string& Engine::PendingScene() {
    return E().pending;
}

void Engine::Tick() {
    auto& e = E();
    // A cover lowered between ticks no longer takes this one: the game runs, and the cover is
    // dropped further down.
    if (e.cover && !e.lowerCover) {
        TickCover();
        return;
    }
    Time::BeginTick();
    Input::BeginTick();
    if (!e.scene) return;
    Scene& scene = *e.scene;
    RunSystems(Phase::AfterInput, scene);
    scene.RunStarts();
    scene.RunUpdates();
    scene.routines().RunTimed();
    scene.RunTimedDestroys();
    RunSystems(Phase::AfterRoutines, scene);
    // Asks for the shown scene afresh, so a cover raised earlier in this tick is already the one
    // drawn.
    if (e.drawing) RunSystems(Phase::Draw, *ShownScene());
    scene.routines().RunEndOfFrame();
    scene.FlushDestroys();
    if (e.lowerCover) DropCover();
    StepAsync();
    if (!e.pending.empty()) {
        // The name is taken out before the switch, so a load requested while the new scene is
        // being built stays queued for the next tick.
        std::string name = std::move(e.pending);
        e.pending.clear();
        SwitchTo(name);
    }
}

Scene& Engine::RaiseCover(std::string name, SceneBuilder builder) {
    auto& e = E();
    // Also clears a lowering still waiting, which would otherwise take down the new cover.
    DropCover();
    e.cover = std::make_unique<Scene>(std::move(name));
    {
        BuildScope bracket(*e.cover);
        builder(*e.cover);
    }
    Log::Debug("Cover raised: " + e.cover->name());
    return *e.cover;
}

void Engine::LowerCover() {
    auto& e = E();
    if (!e.cover || e.lowerCover) return;
    e.lowerCover = true;
    Log::Debug("Cover lowered: " + e.cover->name());
}

Scene* Engine::Cover() {
    auto& e = E();
    return e.lowerCover ? nullptr : e.cover.get();
}

Scene* Engine::ShownScene() {
    if (Scene* cover = Cover()) return cover;
    return ActiveScene();
}

void Engine::AddSystem(Phase phase, std::string key, System system) {
    // The first system under a key stays and later ones are ignored, unlike the scene-loaded
    // hooks, where the newest replaces the old.
    if (HasSystem(key)) return;
    E().systems.push_back({phase, std::move(key), std::move(system)});
}

bool Engine::HasSystem(std::string_view key) {
    for (auto& system : E().systems)
        if (system.key == key) return true;
    return false;
}

void Engine::AddSceneLoadedHook(std::string key, std::function<void(Scene&)> hook) {
    auto& hooks = E().loadedHooks;
    for (auto& [existing, h] : hooks)
        if (existing == key) {
            h = std::move(hook);
            return;
        }
    hooks.emplace_back(std::move(key), std::move(hook));
}

void Engine::SetDrawing(bool on) {
    E().drawing = on;
}

bool Engine::drawing() {
    return E().drawing;
}

void Engine::Shutdown(bool everything) {
    auto& e = E();
    DropCover();
    if (e.scene) e.scene->Unload();
    e.scene.reset();
    e.pending.clear();
    e.async.reset();
    Input::Reset();
    Time::Reset();
    // Without this, registrations outlive the shutdown and the next LoadScene builds its scene
    // immediately.
    if (everything) {
        e.builders.clear();
        e.preload.clear();
        e.systems.clear();
        e.loadedHooks.clear();
        e.drawing = false;
    }
}

}  // namespace engine
