// The board's authored data: the shipped file, and what a damaged file falls back to.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "scenes/templates/BoardAssets.h"

using namespace tumbleton;

namespace {

using enum BlockType;

// The vectors are compared with their order, so moving a kind within a list in the file fails here
// too.
TEST(BoardAssets, TheShippedFileHoldsTheTunedBalance) {
    const BoardAssets assets = BoardAssets::Load(engine::AssetFolder::Path() / "board.json");
    EXPECT_EQ(assets.listBlocks,
              (std::vector<BlockType>{Sun, Apple, Carrot, Strawberry, Tomato, Purpleonion}));
    EXPECT_EQ(assets.listRuntimeBlock, (std::vector<BlockType>{Pumpkin, Pineapple, Eggplant, Corn, Chili}));
    EXPECT_EQ(assets.specialBlocks, (std::vector<BlockType>{Bird, Bunny, Puppy}));
    EXPECT_EQ(assets.pooledAmount, 16);
    // Values 0 to 13 are the 14 kinds the game itself knows: the six, five and three listed above.
    for (int v = 0; v <= 13; ++v) {
        const auto kind = static_cast<BlockType>(v);
        // A produce tile or a Sun is worth 40 points, an animal 80: a person's round comes to some 100k to
        // 250k points (docs/BALANCE.md).
        EXPECT_EQ(assets.ScoreOf(kind), kind == Bird || kind == Bunny || kind == Puppy ? 80 : 40)
            << ToString(kind);
    }
    EXPECT_FALSE(engine::Log::Contains("board.json")) << "nothing to complain about";
}

// The fallback goes part by part: a list that is there keeps its known names in order, here Sun
// and Corn without Banana, while a missing list is replaced whole by the default.
TEST(BoardAssets, UnknownKindsAreSkippedAndMissingPartsFallBackWithALogLine) {
    const BoardAssets assets = BoardAssets::Parse(R"({"listBlocks": ["Sun", "Banana", "Corn"],
                                                     "scores": {"Corn": 700, "Banana": 5}})");
    EXPECT_EQ(assets.listBlocks, (std::vector<BlockType>{Sun, Corn}));
    EXPECT_EQ(assets.ScoreOf(Corn), 700);
    // Scores are not filled in from the defaults: once the file has a scores part, a kind it
    // leaves out is worth 0.
    EXPECT_EQ(assets.ScoreOf(Apple), 0) << "the file scores only what it names";
    EXPECT_EQ(assets.specialBlocks, BoardAssets::Defaults().specialBlocks);
    EXPECT_EQ(assets.pooledAmount, 16);
    EXPECT_TRUE(engine::Log::Contains("board.json: \"listBlocks\" names an unknown tile kind"));
    EXPECT_TRUE(engine::Log::Contains("board.json: no \"specialBlocks\" list"));
    EXPECT_TRUE(engine::Log::Contains("board.json: no usable \"pooledAmount\""));
}

// Three kinds of damage must still give a usable balance: no file, JSON cut off inside an array,
// and a number out of range, where -3 becomes 16.
TEST(BoardAssets, AnUnreadableFileGivesTheFirstBalance) {
    const BoardAssets missing = BoardAssets::Load("/nonexistent/board.json");
    EXPECT_EQ(missing.listBlocks, BoardAssets::Defaults().listBlocks);
    EXPECT_TRUE(engine::Log::Contains("cannot be read"));
    const BoardAssets broken = BoardAssets::Parse("[1, 2");
    EXPECT_EQ(broken.pooledAmount, 16);
    EXPECT_EQ(BoardAssets::Parse(R"({"pooledAmount": -3})").pooledAmount, 16);
}

}  // namespace
