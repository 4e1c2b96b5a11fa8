// A new produce kind needs nothing but its entry in the board's data: in a copy of the game's assets
// whose board.json alone describes a Kiwi and puts it in the draw pool, the round draws kiwis with their
// own face and square, a path of three kiwis clears and scores at the kiwi's points, and the round's
// tally counts them. The picture goes to $TUMBLETON_PICTURES for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/Block.h"
#include "board/BoardAssets.h"
#include "board/BoardManager.h"
#include "goals/GoalTable.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/AssetFolder.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/CatalogueProblems.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonValue.h"
#include "round/RoundTally.h"

namespace {
using namespace tumbleton;
namespace fs = std::filesystem;

// The game's assets copied to `to`, with `from` in board.json replaced by `by`.
void CopyAssetsEditingTheBoard(const fs::path& to, const std::string& from, const std::string& by) {
    fs::copy(engine::AssetFolder::Path(), to, fs::copy_options::recursive);
    std::stringstream text;
    text << std::ifstream(to / "board.json").rdbuf();
    std::string board = text.str();
    const size_t at = board.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    board.replace(at, from.size(), by);
    std::ofstream(to / "board.json") << board;
}

TEST(TileKindFromData, AKindAddedToTheDataAloneIsDrawnPlayedAndCounted) {
    harness::GameHarness game({.seed = 9, .hour = 10});
    harness::BoardDriver board(game);
    const fs::path assets = game.dataDir() / "assets-with-kiwi";
    CopyAssetsEditingTheBoard(assets, R"("listBlocks": ["Sun", )", R"("listBlocks": ["Sun", "Kiwi", )");
    {
        // The kind itself: one entry at the end of "kinds".
        std::stringstream text;
        text << std::ifstream(assets / "board.json").rdbuf();
        std::string withKiwi = text.str();
        const size_t end = withKiwi.find("\n    ],");
        ASSERT_NE(end, std::string::npos);
        withKiwi.insert(end, R"(,
        {"name": "Kiwi", "score": 55, "emoji": "🥝", "letters": "Ki", "shape": "#7fb034", "square": "#e2f0c0", "voice": "DEFAULT"})");
        std::ofstream(assets / "board.json") << withKiwi;
    }
    engine::AssetFolder::Set(assets);
    tumbleton::BoardAssets::Forget();
    const tumbleton::CatalogueProblems problems;
    const tumbleton::TileKind* kiwi = tumbleton::BoardAssets::Shared().Named("Kiwi");
    ASSERT_NE(kiwi, nullptr);
    EXPECT_TRUE(problems.empty()) << problems.lines().front();
    EXPECT_EQ(ToString(kiwi->type), "Kiwi");

    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    ASSERT_TRUE(game.StepUntilStill());
    EXPECT_GT(harness::BoardDriver::CountKind(kiwi->type), 0) << "random filling draws kiwis";

    // Three kiwis in the bottom row, laid among kinds that make no path with them.
    board.Lay({"ACWTOAC", "WTOACWT", "OACWTOA", "CWTOACW", "TOACWTO", "ACWTOAC", "...WTOA"});
    BoardManager& grid = *BoardManager::instance;
    for (int col = 0; col < 3; ++col) {
        game.scene().Destroy(grid.GetBlock(0, col)->gameObject());
        grid.CreateRandomBlock(0, col, kiwi->type);
    }
    game.Step();
    const Block* tile = board.At({0, 1});
    ASSERT_NE(tile, nullptr);
    const auto* face = tile->gameObject().Find("Face")->GetComponent<engine::SpriteRenderer>();
    const auto* square = tile->gameObject().Find("Cell")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(face->sprite.glyph, "🥝");
    EXPECT_EQ(square->sprite.fill, engine::Color::Hex(0xe2f0c0));
    EXPECT_EQ(tile->score, 55);
    if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
        EXPECT_TRUE(game.Screenshot(std::string(folder) + "/kiwi-from-data.png"));
    }

    board.DragCells({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_TRUE(game.StepUntilStill());
    const RoundTally& tally = RoundTally::Current();
    ASSERT_EQ(tally.clears.size(), 1u);
    EXPECT_EQ(tally.clears[0].kinds, std::vector<BlockType>{kiwi->type});
    EXPECT_EQ(tally.clears[0].points, 3 * 55 * tally.clears[0].multiplier);
    EXPECT_EQ(tally.tilesCleared.Of(kiwi->type), 3);
    EXPECT_EQ(tally.tilesCleared.Of(BlockType::Apple), 0);
    EXPECT_THROW(tally.tilesCleared.Of(static_cast<BlockType>(99)), std::logic_error)
        << "a kind neither the game nor its data knows is a fault, not a zero";

    // A goal may ask for kiwis too.
    const auto goal = Tessel::Utils::JsonReader::Read(
        R"({"id": "clear-kiwis", "type": "clearTiles", "kind": "Kiwi", "icon": "🥝", "target": 50, "perLevel": 5,
            "most": 500, "gold": 5, "goldPerLevel": 1, "gems": 0})");
    ASSERT_TRUE(goal);
    const GoalTable table = GoalTable::Read({*goal.value->As<Tessel::Utils::JsonObject>()});
    ASSERT_EQ(table.entries.size(), 1u);
    EXPECT_EQ(table.entries[0].kind, kiwi->type);
}

}  // namespace
