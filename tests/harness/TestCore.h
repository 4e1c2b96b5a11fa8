#pragma once
// TestCore: what every test of the game stands on, from the engine layer up. Made at the start of a test
// (as a fixture member, or the base of GameHarness) it resets the whole process (RunWideState.h), points
// the data folder at a fresh temporary folder, seeds the shared generator and pins the hour; on its end it
// resets the process again and removes the folder (and fails the test if a WriteBatch is still open).
// When a test fails, its program prints the last lines of the log under the failure.
//
//   harness::TestCore core({.seed = 7, .hour = 22});
//   engine::Engine::RegisterScene("Trail", build);
//   engine::Engine::LoadScene("Trail");
//   ASSERT_TRUE(core.StepUntil([&] { return emitter->particles().empty(); }, 120, "the trail fades"));
//   EXPECT_TRUE(engine::Log::Contains("..."));
//   EXPECT_EQ(core.folder.Read("settings.txt"), "...");

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "harness/TempFolder.h"

namespace engine {
class Scene;
}

namespace tumbleton {

namespace harness {

struct Options {
    uint64_t seed = 1;
    int hour = 12;
    // Keep the data folder of an earlier harness (a restart of the app) instead of a fresh one.
    std::filesystem::path dataDir;
};

class TestCore {
public:
    explicit TestCore(Options options = {});
    ~TestCore();
    TestCore(const TestCore&) = delete;
    TestCore& operator=(const TestCore&) = delete;

    // The data folder in force for the test: fresh and empty unless Options::dataDir named one.
    const std::filesystem::path& dataDir() const { return folder.Path(); }
    const Options& options() const { return options_; }

    // Registers a scene of the test's own under `name` and loads it: at once when no scene is loaded,
    // else at the end of the next tick (as Engine::LoadScene). Returns the active scene.
    static engine::Scene& LoadScene(std::string name, std::function<void(engine::Scene&)> build);

    // Frame ticks, 60 per second of game time at time scale 1.
    static void Step(int frames = 1);
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Steps until `done` holds, at most `maxFrames` ticks (none when it holds at once). On failure the
    // result says what was waited for and for how long:
    //   "the board settled: not within 600 frames (10.0 s of game time)"
    static ::testing::AssertionResult StepUntil(const std::function<bool()>& done, int maxFrames = 60 * 120,
                                                std::string_view what = "the condition");

    // The test's data folder (see TempFolder.h): a fresh one, or the one Options::dataDir named.
    TempFolder folder;

protected:
    // Forgets everything a process holds in memory (the data folder stays), as a relaunch of the app
    // does; the generator is seeded again with the test's seed.
    void ResetProcess();

private:
    Options options_;
};

// Prints the last lines of the log to stdout, under a failing test's messages; nothing when it is empty.
void PrintLogTail(size_t lines = 40);

// Sets (or, with nullopt, unsets) an environment variable for the life of the scope, then restores it.
class ScopedEnv final {
public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace harness

}  // namespace tumbleton
