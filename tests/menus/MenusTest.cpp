#include "MenusTest.h"

#include "menus/ButtonController.h"
#include "menus/LoadingScreen.h"
#include "menus/MainMenu.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace menus_test {

void ResetRunState() {
    LoadingScreen::sceneToLoad = "MainMenu";
    MainMenu::firstTimePlaying = true;
    ButtonController::CheckLoad = true;
}

void Restart(harness::GameHarness& game) {
    game.SimulateRestart();
    ResetRunState();
}

std::vector<std::string> LoadedScenes() {
    static const std::string prefix = "Scene loaded: ";
    std::vector<std::string> names;
    for (const auto& line : engine::Log::Lines())
        if (line.rfind(prefix, 0) == 0) names.push_back(line.substr(prefix.size()));
    return names;
}

std::string ShowingScene() {
    auto* scene = engine::Engine::ActiveScene();
    return scene ? scene->name() : std::string();
}

bool StepUntilShowing(harness::GameHarness& game, const std::string& scene) {
    return game.StepUntil([&] { return ShowingScene() == scene; }, 600);
}

}  // namespace menus_test
