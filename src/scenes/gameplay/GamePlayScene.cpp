#include "daily/DailyFarm.h"
#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "scenes/SceneRegistry.h"
#include "scenes/gameplay/GamePlayParts.h"

namespace tumbleton {

void RegisterGamePlayScene() {
    engine::Engine::RegisterScene(Scenes::GAME_PLAY, [](engine::Scene& scene) {
        // The daily farm's board and draws come from the date alone, the same for every player that day;
        // it has no lesson, whose steps would make a newcomer's round unlike everybody else's.
        const bool daily = tumbleton::DailyFarm::Playing();
        if (daily) engine::Random::Seed(tumbleton::DailyFarm::SeedOf(tumbleton::DailyFarm::Date()));
        GamePlayContext context{scene};
        BuildGamePlayFrame(context);
        BuildGamePlayBoard(context);
        BuildGamePlayRound(context);
        BuildGamePlayEffects(context);
        if (!daily) BuildGamePlayGuide(context);
    });
}

}  // namespace tumbleton
