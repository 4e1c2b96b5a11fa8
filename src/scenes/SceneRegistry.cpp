#include "scenes/Scenes.h"

void RegisterScenes() {
    RegisterStoryScene();
    RegisterLoginScene();
    RegisterLoadingScene();
    RegisterMainMenuScene();
    RegisterGamePlayScene();
}
