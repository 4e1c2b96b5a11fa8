#pragma once
// Shared readings of the menu tests: the scenes the log says were loaded, and the scene now showing.
// Waiting for a scene is GameHarness::StepUntilScene; a relaunch of the app is SimulateRestart.

#include <string>
#include <vector>

namespace tumbleton {

namespace menus_test {

// The names in the log's "Scene loaded: " lines, oldest first.
std::vector<std::string> LoadedScenes();
std::string ShowingScene();

}  // namespace menus_test

}  // namespace tumbleton
