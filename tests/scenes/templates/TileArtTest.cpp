// Tiles told apart at a glance: each kind its own picture on a square of its own tint, the apple the
// green one, and every tint light enough for the soil to frame it. The picture of a board of all ten
// kinds goes to $TUMBLETON_PICTURES for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BlockTypes.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "round/GameManager.h"

using namespace tumbleton;

namespace {

TEST(TileArt, EveryKindHasItsOwnPictureAndTintAndTheAppleIsGreen) {
    harness::GameHarness game({.seed = 3, .hour = 10});
    harness::BoardDriver board(game);
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    ASSERT_TRUE(game.StepUntilStill());
    // Every kind of the game on one board, animals and the Sun included.
    board.Lay({"ACRNPWT", "EHOACRN", "PWTEHOA", "SBUDSBU", "CRNPWTE", "HOACRNP", "WTEHOAD"});
    game.Step();
    std::set<std::string> pictures;
    std::set<std::tuple<float, float, float>> tints;
    for (const char letter : std::string("ACRNPWTEHOSBUD")) {
        const BlockType kind = harness::BoardDriver::KindOf(letter);
        Block* tile = nullptr;
        for (int row = 0; row < 7 && !tile; ++row)
            for (int col = 0; col < 7 && !tile; ++col)
                if (Block* b = board.At({row, col}); b && b->type == kind) tile = b;
        ASSERT_NE(tile, nullptr) << ToString(kind);
        const auto* face = tile->gameObject().Find("Face")->GetComponent<engine::SpriteRenderer>();
        const auto* square = tile->gameObject().Find("Cell")->GetComponent<engine::SpriteRenderer>();
        EXPECT_TRUE(pictures.insert(face->sprite.glyph).second) << ToString(kind) << " shares its picture";
        const engine::Color tint = square->sprite.fill;
        EXPECT_TRUE(tints.insert({tint.r, tint.g, tint.b}).second) << ToString(kind) << " shares its tint";
        // Lighter than the soil (a dark brown, luma 0.40) by a clear step: the soil frames it. (How far
        // apart the kinds' squares are in grey is TilePaletteTest's.)
        EXPECT_GT(0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b, 0.47f) << ToString(kind);
        if (kind == BlockType::Apple) {
            EXPECT_EQ(face->sprite.glyph, "🍏") << "the green apple";
        }
    }
    if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
        EXPECT_TRUE(game.Screenshot(std::string(folder) + "/all-kinds.png"));
    }
}

}  // namespace
