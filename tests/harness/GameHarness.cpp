#include "harness/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Systems.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/LocalClock.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiElement.h"
#include "profile/PersistentState.h"
#include "scenes/SceneRegistry.h"

namespace harness {

GameHarness::GameHarness(Options options) {
    engine::Engine::Shutdown(false);
    engine::Log::Clear();
    if (options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumbleton-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("GameHarness: cannot make a temporary data folder");
        dataDir_ = made;
        ownsDataDir_ = true;
    } else {
        dataDir_ = options.dataDir;
    }
    engine::DataFolder::Set(dataDir_);
    ResetPersistentState();
    engine::Device::SetHeadless(true);
    engine::AudioDevice::UseHeadless();
    engine::LocalClock::PinHour(options.hour);
    engine::Random::Seed(options.seed);
    engine::InstallSystems();
    RegisterScenes();
}

GameHarness::~GameHarness() {
    engine::Engine::Shutdown(false);
    engine::Engine::SetDrawing(false);
    engine::LocalClock::Unpin();
    ResetPersistentState();
    if (ownsDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void GameHarness::Boot(const std::string& sceneName) {
    EXPECT_TRUE(engine::Engine::HasScene(sceneName)) << "no scene named " << sceneName;
    engine::Engine::Shutdown(false);
    engine::Engine::LoadScene(sceneName);
}

engine::Scene& GameHarness::scene() const {
    auto* s = engine::Engine::ActiveScene();
    if (!s) throw std::logic_error("GameHarness: no scene is loaded; call Boot first");
    return *s;
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick();
}

bool GameHarness::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine::Engine::Tick();
    }
    return done();
}

engine::Vector2 GameHarness::ToCanvas(engine::Vector3 world) {
    auto* camera = engine::Camera::main();
    if (!camera) throw std::logic_error("GameHarness: the scene has no camera to aim the pointer with");
    return camera->WorldToScreenPoint(world);
}

void GameHarness::Press(engine::Vector3 world) {
    lastPointer_ = ToCanvas(world);
    engine::Input::QueuePointerDown(lastPointer_);
    Step();
}

void GameHarness::MoveTo(engine::Vector3 world) {
    lastPointer_ = ToCanvas(world);
    engine::Input::QueuePointerMove(lastPointer_);
    Step();
}

void GameHarness::Release() {
    engine::Input::QueuePointerUp(lastPointer_);
    Step();
}

void GameHarness::Drag(const std::vector<engine::Vector3>& points) {
    if (points.empty()) return;
    Press(points.front());
    for (size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
    Release();
}

void GameHarness::TapInOneFrame(engine::Vector3 world) {
    lastPointer_ = ToCanvas(world);
    engine::Input::QueuePointerDown(lastPointer_);
    engine::Input::QueuePointerUp(lastPointer_);
    Step();
}

void GameHarness::DragInOneFrame(const std::vector<engine::Vector3>& points) {
    if (points.empty()) return;
    for (size_t i = 0; i < points.size(); ++i) {
        lastPointer_ = ToCanvas(points[i]);
        if (i == 0)
            engine::Input::QueuePointerDown(lastPointer_);
        else
            engine::Input::QueuePointerMove(lastPointer_);
    }
    engine::Input::QueuePointerUp(lastPointer_);
    Step();
}

bool GameHarness::TapControl(std::string_view name) {
    auto* object = scene().Find(name);
    auto* element = object ? object->GetComponent<engine::UiElement>() : nullptr;
    if (!element) return false;
    const engine::Vector2 at = element->CanvasCenter();
    engine::Input::QueuePointerDown(at);
    Step();
    engine::Input::QueuePointerUp(at);
    Step();
    return true;
}

void GameHarness::PressBack() {
    engine::Input::QueueKey(engine::Key::Escape);
    Step();
}

bool GameHarness::Screenshot(const std::filesystem::path& file) {
    engine::Engine::SetDrawing(true);
    Step();
    engine::Engine::SetDrawing(false);
    return engine::Renderer::SaveScreenshot(file);
}

void GameHarness::SimulateRestart() {
    engine::Engine::Shutdown(false);
    ResetPersistentState();
    engine::Log::Clear();
}

}  // namespace harness
