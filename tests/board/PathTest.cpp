// The path under the finger, driven through the pointer: what joins, stepping back, what is ignored, and
// when the input step listens at all.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardScene.h"
#include "board/LineRender.h"
#include "effects/ItemEffect.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Accessibility.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace tumbleton;

namespace {

using harness::Cell;

class PathTest : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        Load();
    }
    // Counts the connectors of the pool that are taken, and those that show a piece.
    int TakenConnectors() const {
        int taken = 0;
        for (const auto& object : pool().pooledObjects) taken += object->GetComponent<LineRender>()->isUsed;
        return taken;
    }
    int ShownPieces() const {
        int shown = 0;
        for (const auto& object : pool().pooledObjects) {
            const LineRender& line = *object->GetComponent<LineRender>();
            for (const auto* piece :
                 {&line.TopDown, &line.BottomUp, &line.Verical, &line.Horizontal, &line.Center})
                shown += (*piece)->activeSelf();
        }
        return shown;
    }
};

// Row 0 at the bottom. Strawberries and tomatoes in a checker keep the rest of the board out of the way.
const std::vector<std::string> Field{
    "WTWTWTW", "TWTWTWT", "WTWTWTW", "TWTWTWT", "ASCTWTW", "AACCBTW", "AAACUDW",
};

TEST_F(PathTest, ThreeApplesMakeAPathAndACarrotNextToTheLastIsIgnored) {
    Play(Field);
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    cells->MoveToCell({0, 2});
    EXPECT_EQ(PathLetters(), "AAA");
    cells->MoveToCell({0, 3});
    EXPECT_EQ(PathLetters(), "AAA");
    for (const auto& tile : board().path) EXPECT_TRUE(tile->wakeup);
}

TEST_F(PathTest, TheTilesOfAPathLightUpAndGoDarkAgainWhenTheFingerLifts) {
    Play(Field);
    auto light = [this](int row, int col) {
        return At(row, col).gameObject().Find("Light")->GetComponent<engine::SpriteRenderer>()->color.a;
    };
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    Tick(12);
    EXPECT_GT(light(0, 0), 0.5f);
    EXPECT_GT(light(0, 1), 0.5f);
    EXPECT_EQ(light(0, 2), 0.f) << "an Apple off the path";
    game->Release();
    Tick(2);
    EXPECT_EQ(light(0, 0), 0.f);
    EXPECT_EQ(light(0, 1), 0.f);
}

TEST_F(PathTest, WithHighContrastAPathTileIsOutlinedWhileItIsLit) {
    engine::Accessibility::ForceForRun(false, true);
    Load();  // tiles are made with the setting in force
    Play(Field);
    auto outline = [this](int row, int col) {
        return At(row, col).gameObject().Find("Outline")->GetComponent<engine::SpriteRenderer>()->color.a;
    };
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    Tick(12);
    EXPECT_EQ(outline(0, 0), 1.f);
    EXPECT_EQ(outline(0, 1), 1.f);
    EXPECT_EQ(outline(0, 2), 0.f) << "an Apple off the path";
    game->Release();
    Tick(2);
    EXPECT_EQ(outline(0, 0), 0.f);
    engine::Accessibility::Reset();
    Load();
    Play(Field);
    EXPECT_EQ(At(0, 0).gameObject().Find("Outline"), nullptr) << "no outline without high contrast";
}

TEST_F(PathTest, WithReducedMotionTilesNeitherBreatheNorPopButAPathStillLightsUp) {
    // How far a tile's face strays from one size over `ticks` frames.
    auto sway = [this](Cell cell, int ticks) {
        float smallest = 10, largest = 0;
        for (int i = 0; i < ticks; ++i) {
            Tick();
            const float scale = At(cell.row, cell.col).gameObject().Find("Face")->localScale.x;
            smallest = std::min(smallest, scale);
            largest = std::max(largest, scale);
        }
        return largest - smallest;
    };
    for (const bool reduced : {false, true}) {
        engine::Accessibility::ForceForRun(reduced, false);
        Play(Field);
        const float breath = sway({3, 3}, 150);  // a tile at rest, over a breath
        cells->PressCell({0, 0});
        const float pop = sway({0, 0}, 12);  // the tile the finger wakes
        const float light =
            At(0, 0).gameObject().Find("Light")->GetComponent<engine::SpriteRenderer>()->color.a;
        EXPECT_GT(light, 0.5f) << "reduced motion " << reduced;
        if (reduced) {
            EXPECT_EQ(breath, 0.f);
            EXPECT_EQ(pop, 0.f);
        } else {
            EXPECT_GT(breath, 0.01f);
            EXPECT_GT(pop, 0.05f);
        }
        game->Release();
        Tick(2);
    }
    engine::Accessibility::Reset();
}

TEST_F(PathTest, ASunJoinsTwoKindsAndSuchAPathReportsToTheRound) {
    Play(Field);
    cells->PressCell({2, 0});
    cells->MoveToCell({2, 1});  // the Sun
    cells->MoveToCell({2, 2});
    cells->MoveToCell({1, 2});
    EXPECT_EQ(PathLetters(), "ASCC");
    EXPECT_FALSE(board().CheckSameTypeInPath());
    game->Release();
    ASSERT_EQ(Block::observers.size(), 1u);
    EXPECT_EQ(Block::observers.front().Get(), static_cast<BlockObserver*>(GameManager::instance.Get()));
}

TEST_F(PathTest, APathOfOneKindReportsToTheItemHandlerWithThatKind) {
    Play(Field);
    cells->DragCells({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_EQ(Block::observers.size(), 1u);
    ASSERT_NE(ItemEffect::instance, nullptr);
    EXPECT_EQ(Block::observers.front().Get(), static_cast<BlockObserver*>(ItemEffect::instance.Get()));
    EXPECT_EQ(ItemEffect::instance->type, BlockType::Apple);
    ASSERT_TRUE(game->StepUntilStill(200));
    EXPECT_EQ(manager().gameState, GameState::PLAYING);
}

TEST_F(PathTest, SteppingBackTakesTheLastTileOffOneAtATime) {
    Play(Field);
    cells->PressCell({0, 0});   // A
    cells->MoveToCell({0, 1});  // B
    cells->MoveToCell({0, 2});  // C
    const engine::Ref<Block> a = &At(0, 0), b = &At(0, 1), c = &At(0, 2);
    EXPECT_EQ(ShownPieces(), 2);

    cells->MoveToCell({0, 1});
    ASSERT_EQ(board().path.size(), 2u);
    EXPECT_TRUE(board().path[1] == b.Get());
    EXPECT_TRUE(c->sleep) << "C is Normal again";
    EXPECT_FALSE(c->lineRender);
    EXPECT_EQ(ShownPieces(), 1) << "the piece from B to C is gone";
    EXPECT_TRUE(b->lineRender);
    EXPECT_EQ(TakenConnectors(), 2);

    cells->MoveToCell({0, 0});
    ASSERT_EQ(board().path.size(), 1u);
    EXPECT_TRUE(board().path[0] == a.Get());
    EXPECT_EQ(ShownPieces(), 0);

    cells->MoveToCell({0, 1});
    EXPECT_EQ(board().path.size(), 2u);
    EXPECT_EQ(ShownPieces(), 1);
}

TEST_F(PathTest, ReturningToAnEarlierTileThanThePreviousChangesNothing) {
    Play(Field);
    cells->PressCell({0, 0});
    cells->MoveToCell({1, 1});
    cells->MoveToCell({0, 2});
    ASSERT_EQ(PathLetters(), "AAA");
    cells->MoveToCell({0, 1});  // next to the last but a fresh Apple: it joins
    ASSERT_EQ(board().path.size(), 4u);
    cells->MoveToCell({0, 0});  // the first tile, neither last nor previous
    EXPECT_EQ(board().path.size(), 4u);
    cells->MoveToCell({0, 1});  // the last tile again
    EXPECT_EQ(board().path.size(), 4u);
}

TEST_F(PathTest, DiagonalsJoinAndATileTwoCellsAwayDoesNot) {
    Play(Field);
    cells->PressCell({0, 0});
    cells->MoveToCell({1, 1});
    EXPECT_EQ(board().path.size(), 2u) << "diagonal";
    game->Release();
    Tick();
    // Row 1 is A A C C: the finger crosses the Carrot, which breaks the path, so the Carrot beyond it is
    // two cells from the last tile of the path.
    cells->PressCell({1, 1});
    cells->MoveToCell({1, 3});
    EXPECT_EQ(PathLetters(), "A");
}

// The finger moves further between two ticks than one tile: every tile it crosses is offered in turn.
TEST_F(PathTest, AFastStrokeOffersEveryTileItCrossesInTurn) {
    const std::vector<std::string> rows{
        "WTWTWTW", "TWTWTWT", "AACAAWT", "TWTWTWT", "AAAWTWT", "AAAWTWT", "AAAAAWT",
    };
    struct Case {
        const char* what;
        std::vector<Cell> samples;  // the press, then one move a tick
        std::vector<Cell> path;
    };
    const Case cases[] = {
        {"five tiles in one move", {{0, 0}, {0, 4}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {"a Carrot crossed ends the path there", {{4, 0}, {4, 4}}, {{4, 0}, {4, 1}}},
        {"back over three tiles in one move", {{0, 0}, {0, 3}, {0, 0}}, {{0, 0}}},
        {"a diagonal grazes no tile beside it", {{0, 0}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
    };
    // A mouse that only hovers over the row selects nothing.
    Play(rows);
    game->MoveTo(cells->CellWorld(0, 0));
    cells->MoveToCell({0, 4});
    EXPECT_TRUE(board().path.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(rows);
        cells->PressCell(c.samples.front());
        for (size_t i = 1; i < c.samples.size(); ++i) cells->MoveToCell(c.samples[i]);
        std::vector<std::pair<int, int>> path, expected;
        for (const auto& tile : board().path) path.emplace_back(tile->y, tile->x);
        for (const Cell& cell : c.path) expected.emplace_back(cell.row, cell.col);
        EXPECT_EQ(path, expected);
        board().UnSelectBlockOnPath();
        game->Release();
    }
}

TEST_F(PathTest, AStrokeWithinOneTickIsFollowedSampleBySampleAndCleared) {
    Play(Field);
    // Press, three moves and the release all arrive between two ticks.
    cells->DragCellsInOneFrame({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(manager().gameState, GameState::EFFECT) << "a path of four was cleared";
    EXPECT_TRUE(board().path.empty());
    ASSERT_TRUE(game->StepUntilStill(200));
    EXPECT_EQ(manager().gameState, GameState::PLAYING);
    // A press and a release in one tick on an animal fire it.
    cells->DragCellsInOneFrame({{1, 4}});
    EXPECT_EQ(manager().gameState, GameState::EFFECT);
}

TEST_F(PathTest, AnimalsNeverJoinAPath) {
    Play(Field);
    cells->PressCell({1, 3});   // C
    cells->MoveToCell({1, 4});  // Bird
    cells->MoveToCell({0, 4});  // Bunny
    EXPECT_EQ(PathLetters(), "C");
    cells->MoveToCell({0, 3});
    EXPECT_EQ(PathLetters(), "CC");
}

TEST_F(PathTest, AShortReleaseDeselectsEverythingAndPlaysTheFailSound) {
    Play(Field);
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    game->Release();
    EXPECT_TRUE(board().path.empty());
    EXPECT_TRUE(At(0, 0).sleep && At(0, 1).sleep);
    EXPECT_TRUE(Playing(SFX::EAT_BLOCK_FAIL));
    EXPECT_EQ(manager().gameState, GameState::PLAYING);
    EXPECT_EQ(TakenConnectors(), 0);
    EXPECT_EQ(Letters(), Field);
}

TEST_F(PathTest, ATapOnNothingHandsAnEmptyPathOverAndFails) {
    Play(Field);
    game->TapInOneFrame({0, 6, 0});  // above the board
    EXPECT_TRUE(board().path.empty());
    EXPECT_TRUE(Playing(SFX::EAT_BLOCK_FAIL));
}

TEST_F(PathTest, OutsidePlayTheFingerIsNotSeen) {
    Play(Field);
    for (GameState state :
         {GameState::EFFECT, GameState::PAUSE, GameState::GAMEOVER, GameState::STARTGAMEPLAY}) {
        SetState(state);
        cells->DragCells({{0, 0}, {0, 1}, {0, 2}});
        EXPECT_TRUE(board().path.empty()) << ToString(state);
        EXPECT_EQ(Letters(), Field) << ToString(state);
    }
}

TEST_F(PathTest, APathHeldAcrossAPauseIsClearedByTheNextReleaseInPlay) {
    Play(Field);
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    SetState(GameState::PAUSE);
    cells->MoveToCell({0, 2});
    game->Release();
    EXPECT_EQ(PathLetters(), "AA") << "neither the move nor the release was seen";
    SetState(GameState::PLAYING);
    cells->PressCell({1, 0});  // the finger comes back down on another Apple next to the last
    game->Release();
    EXPECT_TRUE(board().path.empty());
    EXPECT_EQ(manager().gameState, GameState::EFFECT) << "three tiles were cleared";
}

TEST_F(PathTest, WhatTheUiOwnsNeverReachesTheBoard) {
    Play(Field);
    // A button over the bottom-left tile, and a panel shade that blocks the board, shown on demand. The
    // shade is small and far from the board: blocking does not depend on where the finger is.
    auto& layer = game->scene().CreateObject("Layer");
    layer.AddComponent<engine::Canvas>().sortingOrder = 5;
    auto& control = game->scene().CreateObject("Control", &layer);
    const engine::Vector2 onTile = engine::Camera::main()->WorldToScreenPoint(cells->CellWorld(0, 0));
    control.localPosition = {onTile.x, onTile.y, 0};
    control.AddComponent<engine::Button>().size = {40, 40};
    auto& shadeObject = game->scene().CreateObject("Shade", &layer);
    shadeObject.localPosition = {360, 40, 0};
    auto& shade = shadeObject.AddComponent<engine::Image>();
    shade.size = {20, 20};
    shade.blocksWorld = true;
    shadeObject.SetActive(false);

    cells->DragCells({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(manager().gameState, GameState::PLAYING) << "a stroke begun on a control is the UI's";
    EXPECT_FALSE(Playing(SFX::EAT_BLOCK_FAIL));
    EXPECT_TRUE(board().path.empty());

    shadeObject.SetActive(true);
    cells->DragCells({{1, 0}, {1, 1}, {2, 0}});
    EXPECT_EQ(manager().gameState, GameState::PLAYING) << "a shown panel blocks the board";
    EXPECT_TRUE(board().path.empty());

    // A stroke on the board when the panel opens: neither its moves nor its release are seen.
    shadeObject.SetActive(false);
    cells->PressCell({1, 0});
    cells->MoveToCell({1, 1});
    shadeObject.SetActive(true);
    cells->MoveToCell({2, 0});
    game->Release();
    EXPECT_EQ(PathLetters(), "AA");
    EXPECT_FALSE(Playing(SFX::EAT_BLOCK_FAIL));
}

TEST_F(PathTest, ABlockingColliderSwallowsTheTouch) {
    Play(Field);
    auto& cover = game->scene().CreateObject("Cover");
    cover.tag = "BlockingMaterial";
    cover.SetPosition(cells->CellWorld(0, 1) + engine::Vector3{0, 0, -1});
    cover.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    EXPECT_EQ(board().path.size(), 1u);
    cells->MoveToCell({1, 1});
    EXPECT_EQ(board().path.size(), 2u);
}

TEST_F(PathTest, AColliderWithoutATileIsReportedAndSkipsTheRestOfTheStep) {
    Play(Field);
    auto& stone = game->scene().CreateObject("Stone");
    stone.SetPosition(cells->CellWorld(0, 0) + engine::Vector3{0, 0, -1});
    stone.AddComponent<engine::BoxCollider2D>();
    cells->PressCell({0, 0});
    EXPECT_TRUE(engine::Log::Contains("Get component Block false"));
    EXPECT_TRUE(board().path.empty());
    cells->MoveToCell({0, 0});
    EXPECT_TRUE(engine::Log::Contains("Get component NormalBlock false"));
}

TEST_F(PathTest, APathOfFourShowsThreePiecesAndAllConnectorsComeBackAfterTheRelease) {
    Play(Field);
    cells->PressCell({0, 0});
    cells->MoveToCell({0, 1});
    cells->MoveToCell({1, 1});
    cells->MoveToCell({1, 0});
    ASSERT_EQ(board().path.size(), 4u);
    EXPECT_EQ(ShownPieces(), 3);
    EXPECT_EQ(TakenConnectors(), 4);
    game->Release();
    EXPECT_EQ(ShownPieces(), 0);
    EXPECT_EQ(TakenConnectors(), 0);
}

}  // namespace
