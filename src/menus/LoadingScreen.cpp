#include "menus/LoadingScreen.h"

#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace tumbleton {

void LoadingScreen::Load(std::string_view scene) {
    // Loading the loading screen from itself would never end; the menu is the safe place to go.
    sceneToLoad = scene == Scenes::LOADING ? Scenes::MAIN_MENU : std::string(scene);
    engine::Engine::LoadScene(Scenes::LOADING);
}

void LoadingScreen::Start() {
    StartRoutine(LoadNewScene());
}

engine::Routine LoadingScreen::LoadNewScene() {
    const std::shared_ptr<engine::AsyncOperation> async = engine::Engine::LoadSceneAsync(sceneToLoad);
    for (;;) {
        if (async->isDone) {
            engine::Engine::LoadScene(sceneToLoad);
            co_return;
        }
        if (cooldown) cooldown->fillAmount = async->progress;
        co_await engine::NextFrame();
    }
}

}  // namespace tumbleton
