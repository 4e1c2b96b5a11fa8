#include "scenes/Scenes.h"

void RegisterScenes() { RegisterGamePlayScene(); }
