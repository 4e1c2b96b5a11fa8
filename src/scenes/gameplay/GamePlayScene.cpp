#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "scenes/SceneRegistry.h"
#include "scenes/gameplay/GamePlayParts.h"

namespace tumbleton {

void RegisterGamePlayScene() {
    engine::Engine::RegisterScene(Scenes::GAME_PLAY, [](engine::Scene& scene) {
        GamePlayContext context{scene};
        BuildGamePlayFrame(context);
        BuildGamePlayBoard(context);
        BuildGamePlayRound(context);
        BuildGamePlayEffects(context);
        BuildGamePlayGuide(context);
    });
}

}  // namespace tumbleton
