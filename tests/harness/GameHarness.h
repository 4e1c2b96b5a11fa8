#pragma once
// GameHarness: boots any scene on the headless backend with a seed, a fresh data folder in a temporary
// directory and a pinned hour, then drives it the way a player does: it steps frames, presses, drags and
// releases the pointer at world points (or board cells, see BoardDriver.h), taps controls by name and
// presses the back key. Tests read the log ring, the profile and component state.
//
//   GameHarness game({.seed = 7, .hour = 10});
//   game.Boot("GamePlay");
//   game.StepUntil([] { return GameManager::instance->gameState == GameState::PLAYING; });
//   game.Drag({a, b, c});

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace harness {

struct Options {
    uint64_t seed = 1;
    int hour = 12;
    // Keep the data folder of an earlier harness (a restart of the app), instead of a fresh one.
    std::filesystem::path dataDir;
};

class GameHarness final {
public:
    explicit GameHarness(Options options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Loads a scene by name (replacing whatever is loaded) and runs no frame yet.
    void Boot(const std::string& scene);
    engine::Scene& scene() const;

    void Step(int frames = 1);
    // Steps until the predicate holds, at most maxFrames; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 60 * 120);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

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

    // Taps the control (button, toggle, any UI element) of that name at its centre; false when absent.
    bool TapControl(std::string_view name);
    void PressBack();

    // Draws the current frame headless (as a player would see it) and writes it as PNG; false on failure.
    bool Screenshot(const std::filesystem::path& file);

    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Restarts the app on the same data folder: forgets loaded state as a new process would.
    void SimulateRestart();

private:
    static engine::Vector2 ToCanvas(engine::Vector3 world);

    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    engine::Vector2 lastPointer_{};
};

}  // namespace harness
