/*
 * Plays whole scenes from a test by queueing pointer and key events and then stepping frames, so
 * the game handles them as real input. World points are turned into canvas points by the scene's
 * main camera, and the last one is remembered because a release carries no point of its own. The
 * waiting methods test their condition before each step and report a failure as an assertion
 * result. A scene must be booted before the pointer is used, and again after a simulated restart.
 */
#include "harness/GameHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "board/Block.h"
#include "platform/Systems.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiElement.h"
#include "profile/Attributes.h"
#include "round/FirstVisitGuide.h"
#include "round/GameManager.h"
#include "scenes/SceneRegistry.h"

namespace tumbleton {

namespace harness {

// The base class sets up the fresh process first; the systems and scenes are installed on top of
// it.
GameHarness::GameHarness(Options options) : TestCore(std::move(options)) {
    InstallGame();
}

// Shared by the constructor and SimulateRestart, so a restarted game gets the same systems and
// scenes as a new one.
void GameHarness::InstallGame() {
    engine::InstallSystems();
    RegisterScenes();
}

void GameHarness::Boot(const std::string& sceneName) {
    EXPECT_TRUE(engine::Engine::HasScene(sceneName)) << "no scene named " << sceneName;
    // What is loaded is shut down before the new scene loads. No step follows, so a test can still
    // arrange things before the first frame.
    engine::Engine::Shutdown(false);
    engine::Engine::LoadScene(sceneName);
}

void GameHarness::LessonDone() {
    Attributes::SetTipSeen(FirstVisitGuide::LessonTip);
}

// Returns a reference, so a missing scene has to be an exception and cannot be a null result.
engine::Scene& GameHarness::scene() const {
    auto* s = engine::Engine::ActiveScene();
    if (!s) throw std::logic_error("GameHarness: no scene is loaded; call Boot first");
    return *s;
}

::testing::AssertionResult GameHarness::StepUntilState(GameState state, int maxFrames) {
    // The manager is looked up afresh each time, since it may be missing and may change with the
    // scene while frames run.
    auto inState = [state] { return GameManager::instance && GameManager::instance->gameState == state; };
    for (int i = 0; i < maxFrames && !inState(); ++i) Step();
    // Asked once more after the loop, because the last allowed frame may be the one that reached
    // the state.
    if (inState()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << "the round did not reach " << ToString(state) << " within " << maxFrames << " frames: ";
    if (GameManager::instance)
        failure << "it is in " << ToString(GameManager::instance->gameState);
    else
        failure << "the scene has no GameManager";
    return failure;
}

::testing::AssertionResult GameHarness::StepUntilStill(int maxFrames) {
    return StepUntil(
        [] {
            // One falling block anywhere in the scene is enough to keep waiting. With no scene
            // loaded nothing moves, so the wait ends at once.
            bool moving = false;
            if (auto* s = engine::Engine::ActiveScene())
                s->ForEach<Block>([&moving](Block& b) { moving = moving || b.isMoving; });
            return !moving;
        },
        maxFrames, "the tiles came to rest");
}

::testing::AssertionResult GameHarness::StepUntilScene(std::string_view name, int maxFrames) {
    // Returns a string of its own, so the name outlives a scene that is replaced during a step.
    auto showing = [] {
        auto* s = engine::Engine::ActiveScene();
        return s ? s->name() : std::string("(none)");
    };
    for (int i = 0; i < maxFrames && showing() != name; ++i) Step();
    if (showing() == name) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the scene \"" << name << "\" was not loaded within " << maxFrames
                                         << " frames: \"" << showing() << "\" is";
}

engine::Vector2 GameHarness::ToCanvas(engine::Vector3 world) {
    auto* camera = engine::Camera::main();
    if (!camera) throw std::logic_error("GameHarness: the scene has no camera to aim the pointer with");
    return camera->WorldToScreenPoint(world);
}

// The point is stored before the step, so that a following Release lets go in the same place.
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

// Lets go at the last point used: Press(a), MoveTo(b), Release() ends at b.
void GameHarness::Release() {
    engine::Input::QueuePointerUp(lastPointer_);
    Step();
}

// Takes one frame more than there are points: three points make a press, two moves and a release,
// four frames. A single point is a plain tap, and an empty list does nothing.
void GameHarness::Drag(const std::vector<engine::Vector3>& points) {
    if (points.empty()) return;
    Press(points.front());
    for (size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
    Release();
}

void GameHarness::TapInOneFrame(engine::Vector3 world) {
    lastPointer_ = ToCanvas(world);
    // Both events are queued before the one step, so the game meets press and release in the same
    // frame.
    engine::Input::QueuePointerDown(lastPointer_);
    engine::Input::QueuePointerUp(lastPointer_);
    Step();
}

// Three points queue a press, two moves and a release, all handled by the single step at the end.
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
    // What the player sees: an advert covering the game, else the game.
    engine::Scene* shown = engine::Engine::ShownScene();
    auto* object = shown ? shown->Find(name) : nullptr;
    auto* element = object ? object->GetComponent<engine::UiElement>() : nullptr;
    // A missing control is reported before anything is queued, so a failed tap does not advance
    // the game.
    if (!element) return false;
    // The centre is taken once and used for both events, since the press may move or remove the
    // control. The remembered pointer position is left alone.
    const engine::Vector2 at = element->CanvasCenter();
    engine::Input::QueuePointerDown(at);
    Step();
    engine::Input::QueuePointerUp(at);
    Step();
    return true;
}

void GameHarness::PressBack() {
    PressKey(engine::Key::Escape);
}

void GameHarness::PressKey(engine::Key key) {
    engine::Input::QueueKey(key);
    Step();
}

bool GameHarness::Screenshot(const std::filesystem::path& file) {
    // Drawing is on for this one step only, which also means that taking a picture moves the game
    // on by a frame.
    engine::Engine::SetDrawing(true);
    Step();
    engine::Engine::SetDrawing(false);
    return engine::Renderer::SaveScreenshot(file);
}

void GameHarness::SimulateRestart() {
    // The reset must come first: installing before it would lose what the game needs to boot
    // again.
    ResetProcess();
    InstallGame();
}

}  // namespace harness

}  // namespace tumbleton
