#pragma once
// The process-wide state that outlives a scene: the engine's registries and clocks, the log ring, the
// shared random generator, the device stand-ins, the sound card, and every static of the game above it
// (the profile's caches, the landing counters of a clear, the menus' run flags, ...). Every test starts
// and ends with all of it as a fresh process has it: the test programs' main resets it around each test,
// and TestCore again when it is made, so no test sees what an earlier one left behind, in any order.
//
// The engine's part is reset here; each layer of the game adds its own part once, when its harness
// library is linked in (see ProfileState.cpp and GameState.cpp):
//
//   const bool registered = harness::RunWideState::Add("profile", [] { ResetPersistentState(); });

#include <cstdint>
#include <functional>
#include <string>

namespace tumbleton {

namespace harness {

class RunWideState final {
public:
    // A layer's reset, run after the engine's own in the order the layers were added. Adding the same
    // key again replaces the earlier reset.
    static bool Add(std::string key, std::function<void()> reset);

    // Everything back as a fresh process has it: the scene is unloaded, every registry emptied, the log
    // cleared, the generator seeded with `seed`, the hour pinned to `hour`, the headless device and the
    // silent sound device in use. The data folder is left to the caller (TestCore makes a fresh one).
    static void Reset(uint64_t seed = 1, int hour = 12);
};

}  // namespace harness

}  // namespace tumbleton
