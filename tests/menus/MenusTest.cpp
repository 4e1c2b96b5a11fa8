/*
 * Answers where the app has been from the log, and where it is now from the engine's active scene.
 */
#include "MenusTest.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace tumbleton {

namespace menus_test {

std::vector<std::string> LoadedScenes() {
    static const std::string prefix = "Scene loaded: ";
    std::vector<std::string> names;
    // Searching backwards from position 0 can match only at the start.
    for (const auto& line : engine::Log::Lines())
        if (line.rfind(prefix, 0) == 0) names.push_back(line.substr(prefix.size()));
    return names;
}

std::string ShowingScene() {
    auto* scene = engine::Engine::ActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace menus_test

}  // namespace tumbleton
