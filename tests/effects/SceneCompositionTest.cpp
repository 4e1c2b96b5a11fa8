// The effects part as the "GamePlay" scene builds it: inside the scene's own build, after the board and
// the round, before anything wakes up.

#include <gtest/gtest.h>

#include "effects/BirdEffect.h"
#include "effects/Bottle.h"
#include "effects/CarController.h"
#include "effects/EffectsRound.h"
#include "effects/ItemEffect.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "scenes/gameplay/GamePlayParts.h"

class SceneComposition : public EffectsRound {};

TEST_F(SceneComposition, TheEffectsPartBuiltWithTheSceneWakesWithItAndCompletesTheAnimals) {
    game.Boot("GamePlay");
    ASSERT_NE(ItemEffect::instance, nullptr);
    for (engine::Component* item :
         std::initializer_list<engine::Component*>{CarController::instance.Get(), Bottle::instance.Get(),
                                                   Scythe::instance.Get(), Scaresrow::instance.Get()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->gameObject().activeSelf()) << "items wait hidden";
    }
    BeginPlay();
    board.Lay({"SSSBTTT"});
    board.TapCell({0, 3});
    EXPECT_TRUE(InState(GameState::EFFECT));
    EXPECT_FALSE(game.scene().FindObjectsOfType<BirdEffect>().empty());
    Settle();
}
