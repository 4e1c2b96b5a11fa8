#pragma once

namespace tumbleton {

// The board's size in the world, shared by the board, its scene part and the art around the tiles.
// (A falling tile's row height, Block::diff, is a separate constant one float step apart.)

inline constexpr int BoardSide = 7;             // rows and columns
inline constexpr float CellSize = 0.94428575f;  // one cell in world units

}  // namespace tumbleton
