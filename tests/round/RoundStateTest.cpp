// The round as the board and the effects see it: through the state machine when the scene has one, and a
// harmless no-op when it has none (a board on its own, a menu).

#include <gtest/gtest.h>

#include "board/BlockObserver.h"
#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "round/GameManager.h"
#include "round/RoundState.h"

using namespace tumbleton;

namespace {

TEST(RoundStateTest, WithoutAStateMachineThereIsNoRoundAndAChangeIsANoOp) {
    harness::TestCore core;
    engine::Engine::RegisterScene("Board alone", [](engine::Scene&) {});
    engine::Engine::LoadScene("Board alone");
    EXPECT_FALSE(RoundState::Exists());
    EXPECT_EQ(RoundState::Current(), GameState::PLAYING);
    EXPECT_FALSE(RoundState::IsPlaying()) << "no clock, combo window or hint runs without a round";
    EXPECT_EQ(RoundState::Observer(), nullptr);
    RoundState::Set(GameState::EFFECT);
    EXPECT_FALSE(engine::Log::Contains("Game State:"));
}

TEST(RoundStateTest, ChangesGoThroughTheStateMachineAndItsObserverIsTheRound) {
    harness::TestCore core;
    GameManager* manager = nullptr;
    engine::Engine::RegisterScene("Round", [&manager](engine::Scene& scene) {
        manager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
    });
    engine::Engine::LoadScene("Round");
    ASSERT_TRUE(RoundState::Exists());
    EXPECT_EQ(RoundState::Observer(), static_cast<BlockObserver*>(manager));

    RoundState::Set(GameState::EFFECT);
    EXPECT_EQ(manager->gameState, GameState::EFFECT);
    EXPECT_EQ(RoundState::Current(), GameState::EFFECT);
    EXPECT_FALSE(RoundState::IsPlaying());
    EXPECT_TRUE(engine::Log::Contains("Game State: EFFECT"));
    RoundState::Set(GameState::PLAYING);
    EXPECT_TRUE(RoundState::IsPlaying());

    // From the moment the state machine is destroyed the round is gone.
    engine::Engine::ActiveScene()->Destroy(manager->gameObject());
    EXPECT_FALSE(RoundState::Exists());
    EXPECT_FALSE(RoundState::IsPlaying());
}

}  // namespace
