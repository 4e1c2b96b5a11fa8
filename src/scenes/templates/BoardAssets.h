#pragma once
// The board's authored data (assets/board.json): the score of each tile kind, the three template lists
// of the factory by kind, and the number of connectors made when the round starts.
//
//   BoardAssets assets = BoardAssets::Load(engine::AssetFolder::Path() / "board.json");
//
// A file that cannot be read, or a part of it that is missing, falls back to the game's first
// balance (logged), so a round can always be played; unknown kind names are logged and skipped.

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "board/BlockTypes.h"

namespace tumbleton {

struct BoardAssets {
    std::map<BlockType, int> scores;
    std::vector<BlockType> listBlocks;        // the draw pool at round start, the Sun included
    std::vector<BlockType> listRuntimeBlock;  // produce that joins the pool during a round
    std::vector<BlockType> specialBlocks;     // the animals
    int pooledAmount = 0;

    // The points of a kind; 0 for a kind the file does not score.
    int ScoreOf(BlockType type) const;

    static BoardAssets Load(const std::filesystem::path& file);
    static BoardAssets Parse(std::string_view text);
    // The first balance, used where the file says nothing.
    static BoardAssets Defaults();
};

}  // namespace tumbleton
