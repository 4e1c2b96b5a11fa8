#pragma once
// One kind of tile as assets/board.json tells it: its name, its points, its look and its voice. The kinds
// the game's rules name (BlockType) keep their fixed values; a kind only the data knows gets the next
// free value after them, in the file's order.

#include <string>
#include <string_view>

#include "board/BlockTypes.h"
#include "platform/core/Math.h"
#include "sound/SoundTypes.h"

namespace tumbleton {

struct TileArt {
    std::string emoji;    // the face
    std::string letters;  // written on a shape of `shape`'s colour when the emoji font lacks the face
    engine::Color shape;
    engine::Color square;  // the rounded square under the tile
    engine::Color tint =
        engine::Color::White();  // laid over the face ("tint" in the file; white if left out)
    // With colour-blind friendly tiles: the square's colour ("squareColourBlind"; `square` if left out)
    // and the small shape drawn in its top left corner ("mark", one of TileMarks; none if left out).
    engine::Color squareColourBlind;
    std::string mark;
};

// The corner marks a kind may name: each a small dark shape made of dots, bars and boxes.
inline constexpr const char* TileMarks[] = {"dot", "ring",   "square",  "diamond",   "plus",   "cross",
                                            "bar", "pillar", "twoDots", "threeDots", "twoBars"};
bool IsTileMark(std::string_view name);

struct TileKind {
    BlockType type = BlockType::Apple;
    std::string name;  // as the file and the lists write it
    int score = 0;     // points when cleared
    TileArt art;
    BLOCKSOUND voice = BLOCKSOUND::DEFAULT;  // said when the tile is cleared
};

}  // namespace tumbleton
