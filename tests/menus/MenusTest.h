#pragma once
// Shared steps of the menu tests: the app's run-wide menu state as a fresh process has it, the scenes
// the log says were loaded, and the scene now showing.

#include <string>
#include <vector>

#include "harness/GameHarness.h"

namespace menus_test {

// What a new process starts with: the loading screen aims at the menu, the menu has not been shown.
void ResetRunState();
// SimulateRestart of the harness, plus the run-wide menu state a restart clears.
void Restart(harness::GameHarness& game);

// The names in the log's "Scene loaded: " lines, oldest first.
std::vector<std::string> LoadedScenes();
std::string ShowingScene();
// Steps until the scene of that name is showing; false when it never does.
bool StepUntilShowing(harness::GameHarness& game, const std::string& scene);

}  // namespace menus_test
