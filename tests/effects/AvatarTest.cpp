// The equipped avatar's power in the real round: it acts once, when play first starts and the board is
// filled.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/BlockMaker.h"
#include "board/BoardManager.h"
#include "effects/BirdEffect.h"
#include "effects/EffectsRound.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"

using namespace tumbleton;

namespace {

// Starts real rounds with a given avatar number and reads the outcome from the round's singletons,
// the board and the labels on screen. Most tests go through StartRound; the pool tests use
// OpenRound and BeginPlay so they can change the pool before the power acts. Two parameterized
// fixtures hold the avatars that differ only in numbers, and the plain Avatars fixture holds the
// powers that need a scenario of their own. Shown finds its object even while inactive, and needs
// it to exist and carry a Label.
const std::string& Shown(const char* objectName) {
    auto* object = engine::Engine::ActiveScene()->FindIncludingInactive(objectName);
    return object->GetComponent<engine::Label>()->text();
}

// Counts entries rather than distinct kinds, and takes everything but the sun as produce.
int CountProduceIn(const std::vector<BlockTemplate>& pool) {
    int n = 0;
    for (const BlockTemplate& t : pool) n += t.type != BlockType::Sun ? 1 : 0;
    return n;
}

class Avatars : public EffectsRound {};

struct NumberCase {
    int avatar;
    int seconds;  // the round's length once play has started
    // Bonus fractions, 0.2 being a fifth; zero means the avatar gives no such bonus.
    float exp;
    float gold;
};

class AvatarNumbers : public EffectsRound, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(AvatarNumbers, SetTheirTimeAndBonusFractionsOnly) {
    const NumberCase& c = GetParam();
    StartRound(c.avatar);
    EXPECT_EQ(LoadTime::instance->timeOver, static_cast<float>(c.seconds));
    EXPECT_EQ(LoadTime::instance->timePlay, static_cast<float>(c.seconds));
    EXPECT_FLOAT_EQ(GameManager::instance->effectAvatarToExp, c.exp);
    EXPECT_FLOAT_EQ(GameManager::instance->effectAvatarToGold, c.gold);
    EXPECT_EQ(ScoreCalculator::instance->GetScore(), 0);
    // The pool still has its five produce kinds and the board has no animals, so these avatars do
    // not touch the powers tested further down.
    EXPECT_EQ(CountProduceIn(BlockMaker::instance->listBlocks), 5);
    EXPECT_EQ(CountKind(BlockType::Bird) + CountKind(BlockType::Bunny) + CountKind(BlockType::Puppy), 0);
}

INSTANTIATE_TEST_SUITE_P(Avatars, AvatarNumbers,
                         ::testing::Values(NumberCase{1, 65, 0, 0}, NumberCase{2, 70, 0, 0},
                                           NumberCase{3, 75, 0, 0}, NumberCase{4, 60, 0.2f, 0},
                                           NumberCase{5, 60, 0.4f, 0}, NumberCase{6, 60, 0.6f, 0},
                                           NumberCase{7, 60, 0, 0.3f}, NumberCase{8, 60, 0, 0.5f},
                                           NumberCase{13, 60, 0, 0}, NumberCase{99, 60, 0, 0}),
                         [](const ::testing::TestParamInfo<NumberCase>& param) {
                             // The avatar number becomes part of the test name, and gtest needs
                             // those names unique, so an avatar can have only one row here.
                             return "Avatar" + std::to_string(param.param.avatar);
                         });

TEST_F(Avatars, TenMoreSecondsShowAtOnceAndLastSeventySecondsOfPlay) {
    StartRound(2);
    game.Step();
    EXPECT_EQ(Shown(GamePlayControls::SECONDS), "70");
    int playing = 0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The condition doubles as the counter: it is evaluated as the game steps, so playing
            // ends up as the number of steps spent in play. The limit of 4800 steps leaves room
            // beyond the expected 4200.
            playing += InState(GameState::PLAYING) ? 1 : 0;
            return !InState(GameState::PLAYING);
        },
        60 * 80, "play ended"));
    // One tick per second of play, the first about a second after play starts.
    EXPECT_NEAR(playing, 70 * 60, 60);
}

TEST_F(Avatars, ThePowerActsOnceEvenWhenTheBoardIsFilledAgain) {
    StartRound(2);
    // A cell left empty makes the next PLAYING fill the board again.
    game.scene().Destroy(Board().GetBlock(3, 3)->gameObject());
    GameManager::instance->SetGameState(GameState::PLAYING);
    EXPECT_FALSE(Board().IsEmptyBoardGameStatus());
    // Had the power acted again, ten more seconds would have made this 80.
    EXPECT_EQ(LoadTime::instance->timeOver, 70);
}

TEST_F(Avatars, ThreeAnimalsStartOnThreeCellsAndFireWhenTapped) {
    StartRound(9);
    EXPECT_EQ(CountKind(BlockType::Bird), 1);
    EXPECT_EQ(CountKind(BlockType::Bunny), 1);
    EXPECT_EQ(CountKind(BlockType::Puppy), 1);
    EXPECT_FALSE(Board().IsEmptyBoardGameStatus());

    // Each one taps and fires (one may already have gone in the chain of an earlier one).
    for (BlockType kind : {BlockType::Bird, BlockType::Bunny, BlockType::Puppy}) {
        // Row -1 means that no tile of this kind is left on the board.
        harness::Cell at{-1, -1};
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col)
                if (Board().GetBlock(row, col)->type == kind) at = {row, col};
        if (at.row < 0) continue;
        board.TapCell(at);
        EXPECT_TRUE(InState(GameState::EFFECT)) << ToString(kind);
        if (kind == BlockType::Bird) {
            EXPECT_FALSE(game.scene().FindObjectsOfType<BirdEffect>().empty());
        }
        // The tap only starts the effect, so the board has to come to rest before its tiles are
        // counted.
        Settle();
        EXPECT_EQ(CountKind(kind), 0) << ToString(kind);
    }
    EXPECT_EQ(CountKind(BlockType::Bird) + CountKind(BlockType::Bunny) + CountKind(BlockType::Puppy), 0);
}

TEST_F(Avatars, TheStartScoreShowsFromTheStartAndIsNotRewarded) {
    StartRound(10);
    game.Step();
    EXPECT_EQ(ScoreCalculator::instance->GetScore(), 500000);
    EXPECT_EQ(HUDController::instance->displayedScore(), 500000);
    // Of the 512345 points, 500000 came with the avatar, leaving 12345 earned. The 1 and the 12
    // fit that remainder; the full score would be worth far more.
    EXPECT_EQ(GameManager::instance->CalGold(512345), 1);
    EXPECT_EQ(GameManager::instance->CalExp(512345), 12);
}

struct FewerKindsCase {
    int avatar;
    int left;  // produce kinds left of six
};

class FewerKinds : public EffectsRound, public ::testing::WithParamInterface<FewerKindsCase> {};

TEST_P(FewerKinds, TheBoardFillsFromTheKindsLeftInThePool) {
    const FewerKindsCase& c = GetParam();
    OpenRound(c.avatar);
    // Six produce kinds and the sun before play starts.
    auto& pool = BlockMaker::instance->listBlocks;
    // The round opens with five produce kinds, so Pumpkin is added as the sixth. This has to come
    // before BeginPlay, because the power takes its kinds out when play starts.
    BlockMaker::instance->AddInstance(BlockMaker::instance->GetRuntimeBlock(BlockType::Pumpkin));
    ASSERT_EQ(CountProduceIn(pool), 6);
    BeginPlay();

    // The pool is held by reference, so this reads it as the power left it: six kinds less one for
    // avatar 11, less two for avatar 12.
    EXPECT_EQ(CountProduceIn(pool), c.left);
    EXPECT_EQ(pool.size(), static_cast<size_t>(c.left + 1)) << "the sun stays in the pool";
    std::set<BlockType> inPool, onBoard;
    for (const BlockTemplate& t : pool) inPool.insert(t.type);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) onBoard.insert(Board().GetBlock(row, col)->type);
    for (BlockType kind : onBoard) EXPECT_TRUE(inPool.count(kind)) << ToString(kind) << " was taken out";
    // With the sun the pool has one kind more than this, so exactly one pool kind is missing from
    // the board. The check also relies on the 49 cells drawing enough different kinds.
    EXPECT_EQ(onBoard.size(), static_cast<size_t>(c.left));
}

INSTANTIATE_TEST_SUITE_P(Avatars, FewerKinds, ::testing::Values(FewerKindsCase{11, 5}, FewerKindsCase{12, 4}),
                         [](const ::testing::TestParamInfo<FewerKindsCase>& param) {
                             return "Avatar" + std::to_string(param.param.avatar);
                         });

}  // namespace
