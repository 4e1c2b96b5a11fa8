/*
 * Registers the game's five scenes by calling each one's own function in turn.
 */
#include "scenes/SceneRegistry.h"

namespace tumbleton {

void RegisterScenes() {
    RegisterStoryScene();
    RegisterLoginScene();
    RegisterLoadingScene();
    RegisterMainMenuScene();
    RegisterGamePlayScene();
}

}  // namespace tumbleton
