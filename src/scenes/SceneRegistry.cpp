/*
 * Registers the game's scenes by calling each one's own function once.
 */
#include "scenes/SceneRegistry.h"

void RegisterScenes() {
    RegisterStoryScene();
    RegisterLoginScene();
    RegisterLoadingScene();
    RegisterMainMenuScene();
    RegisterGamePlayScene();
}
