#pragma once
// GameHarness: the game's scenes on the test core (TestCore.h: a fresh process, data folder, seed, pinned
// hour, stepping). It boots any scene by name and drives it the way a player does: it presses, drags and
// releases the pointer at world points (or board cells, see BoardDriver.h), taps controls by name and
// presses the back key. Tests read the log ring, the profile and component state.
//
//   GameHarness game({.seed = 7, .hour = 10});
//   game.Boot("GamePlay");
//   ASSERT_TRUE(game.StepUntilState(GameState::PLAYING));
//   game.Drag({a, b, c});

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "round/GameState.h"

namespace tumbleton {

namespace harness {

class GameHarness final : public TestCore {
public:
    // Every scene of the game registered, the engine's systems installed; no scene loaded yet.
    explicit GameHarness(Options options = {});

    // Loads a scene by name (replacing whatever is loaded) and runs no frame yet.
    void Boot(const std::string& scene);
    // A player past the first round's lesson: the round clock runs from the countdown's end (a fresh
    // profile's first round holds it at its full time until the first clear).
    static void LessonDone();
    engine::Scene& scene() const;

    // Steps until the round's state machine is in `state` (none when it is already), at most
    // `maxFrames`; on failure the result names the state waited for, the state it is in and the frames.
    static ::testing::AssertionResult StepUntilState(GameState state, int maxFrames = 60 * 120);
    // Steps until no tile of the scene is falling (none when none is).
    static ::testing::AssertionResult StepUntilStill(int maxFrames = 600);
    // Steps until the scene of that name is the one loaded.
    static ::testing::AssertionResult StepUntilScene(std::string_view scene, int maxFrames = 60 * 10);

    // Pointer at world points. Each call queues the event and steps one frame, as a finger would.
    void Press(engine::Vector3 world);
    void MoveTo(engine::Vector3 world);
    void Release();
    // Press on the first point, move through the rest one frame each, release over the last.
    void Drag(const std::vector<engine::Vector3>& points);
    // Press and release on one point within one frame.
    void TapInOneFrame(engine::Vector3 world);
    // The whole drag of Drag within one frame: a stroke faster than a frame, or a slow frame.
    void DragInOneFrame(const std::vector<engine::Vector3>& points);

    // Taps the control (button, toggle, any UI element) of that name at its centre, on the screen the
    // player sees (an advert's cover while one is up); false when absent.
    bool TapControl(std::string_view name);
    void PressBack();
    // A key as the keyboard gives it (Enter or Space: Key::Confirm), and one tick.
    void PressKey(engine::Key key);

    // Draws the current frame headless (as a player would see it) and writes it as PNG; false on failure.
    bool Screenshot(const std::filesystem::path& file);

    // Restarts the app on the same data folder: forgets everything in memory as a new process would
    // (the scene, the profile, the run flags of the menus, ...); no scene is loaded afterwards.
    void SimulateRestart();

private:
    static engine::Vector2 ToCanvas(engine::Vector3 world);
    static void InstallGame();

    engine::Vector2 lastPointer_{};
};

}  // namespace harness

}  // namespace tumbleton
