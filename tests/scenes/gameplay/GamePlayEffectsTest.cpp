// The effects part as the "GamePlay" scene builds it: inside the scene's own build, after the board and
// the round, before anything wakes up.

#include <gtest/gtest.h>

#include "board/BoardManager.h"
#include "effects/BirdEffect.h"
#include "effects/Bottle.h"
#include "effects/CarController.h"
#include "effects/ItemEffect.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "platform/core/Scene.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

// Follows one animal through its whole effect: the round must enter EFFECT on the tap and come
// back to PLAYING by itself.
TEST(SceneComposition, TheEffectsPartBuiltWithTheSceneWakesWithItAndCompletesTheAnimals) {
    harness::GameHarness game({.seed = 21, .hour = 10});
    harness::BoardDriver board(game);
    game.Boot("GamePlay");
    ASSERT_NE(ItemEffect::instance, nullptr);
    // The list is typed to the base class so that four different components can share one loop.
    for (engine::Component* item :
         std::initializer_list<engine::Component*>{CarController::instance.Get(), Bottle::instance.Get(),
                                                   Scythe::instance.Get(), Scaresrow::instance.Get()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->gameObject().activeSelf()) << "items wait hidden";
    }
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 60 * 10));
    ASSERT_FALSE(BoardManager::instance->IsEmptyBoardGameStatus());
    board.Lay({"SSSBTTT"});
    // Row 0, column 3 is the B in the row just laid, the bird.
    board.TapCell({0, 3});
    // No frames are granted here: the tap itself must already have changed the state.
    EXPECT_TRUE(game.StepUntilState(GameState::EFFECT, 0));
    EXPECT_FALSE(game.scene().FindObjectsOfType<BirdEffect>().empty());
    game.Step();
    // Up to 1800 frames for the bird to finish; an effect that never ends would fail here.
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 60 * 30));
}

}  // namespace
