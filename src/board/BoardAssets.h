#pragma once
// The board's authored data (assets/board.json): every tile kind with its points, look and voice; the
// factory's three lists by kind; the difficulty ramp (from which score each runtime kind joins the draw
// pool); and the number of connectors made when the round starts. A new produce kind is one entry of
// "kinds" and its name in a list (and the ramp, for a runtime kind).
//
//   const BoardAssets& board = BoardAssets::Shared();  // read from the asset folder on first use
//   const TileKind& apple = board.Of(BlockType::Apple);
//
// The file is required: whatever is wrong with it is reported through CatalogueProblems (naming the
// file), and the start check stops the game on it. The reader still hands back what it could read, each
// bad entry left out, so a tool or a test that reads a bad file never crashes on it.

#include <filesystem>
#include <string_view>
#include <vector>

#include "board/BlockTypes.h"
#include "board/TileKind.h"

namespace tumbleton {

// From `score` points on, `kinds` join the draw pool (in this order).
struct RampStep {
    int score = 0;
    std::vector<BlockType> kinds;
};

struct BoardAssets {
    static constexpr std::string_view FileName = "board.json";

    std::vector<TileKind> kinds;              // in the file's order
    std::vector<BlockType> listBlocks;        // the draw pool at round start, the Sun included
    std::vector<BlockType> listRuntimeBlock;  // produce that joins the pool during a round
    std::vector<BlockType> specialBlocks;     // the animals
    std::vector<RampStep> ramp;               // by rising score
    int pooledAmount = 0;

    // The kind of that value; nullptr when the file has none.
    const TileKind* Find(BlockType type) const;
    const TileKind* Named(std::string_view name) const;
    // The kind of that value. A kind the file does not have is a fault of the game (the start check
    // has made sure the file has every kind the rules name): it throws std::logic_error saying so.
    const TileKind& Of(BlockType type) const;
    int ScoreOf(BlockType type) const { return Of(type).score; }

    static BoardAssets Parse(std::string_view text);
    static BoardAssets Load(const std::filesystem::path& file);

    // The asset folder's board.json, read on first use and kept until Forget.
    static const BoardAssets& Shared();
    // The shared data if it has been read; nullptr before (never reads the file).
    static const BoardAssets* Current();
    // The next Shared() reads the file again (a test's own asset folder, the test core's reset).
    static void Forget();
};

}  // namespace tumbleton
