#pragma once
// LoadingScreen: the "Loading" scene's component and the one road by which scenes change. Load(name)
// remembers the target and shows "Loading"; when that scene starts, its routine loads the target
// asynchronously and shows the progress on `cooldown` until the engine switches.
//
//   LoadingScreen::Load(Scenes::MAIN_MENU);    // from any scene
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "menus/Scenes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Image;
struct AsyncOperation;
}  // namespace engine

namespace tumbleton {

class LoadingScreen final : public engine::Component {
public:
    // The progress bar: its fill amount (0 to 1) is the load's progress. Authored with the scene.
    engine::Ref<engine::Image> cooldown;

    // The scene the loading screen loads next; "MainMenu" when the app starts, kept across scene loads.
    static inline std::string sceneToLoad = Scenes::MAIN_MENU;

    // Stores the target ("MainMenu" in place of "Loading" itself) and loads "Loading" directly.
    static void Load(std::string_view scene);

    // Starts the loading routine.
    void Start() override;

private:
    engine::Routine LoadNewScene();
};

}  // namespace tumbleton
