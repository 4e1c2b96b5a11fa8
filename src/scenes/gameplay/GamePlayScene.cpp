#include "platform/core/Engine.h"
#include "scenes/Scenes.h"
#include "scenes/gameplay/GamePlayParts.h"

void RegisterGamePlayScene() {
    engine::Engine::RegisterScene("GamePlay", [](engine::Scene& scene) {
        GamePlayContext context{scene};
        BuildGamePlayFrame(context);
        BuildGamePlayBoard(context);
        BuildGamePlayRound(context);
        BuildGamePlayEffects(context);
    });
}
