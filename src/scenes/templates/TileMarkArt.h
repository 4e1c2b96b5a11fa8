#pragma once
// The corner mark of a tile with colour-blind friendly tiles: a small dark shape on a white badge in the
// square's top left corner, one shape per kind as board.json names it (TileMarks), so that kinds are
// told apart by shape as well as by colour and grey. The badge keeps the mark readable on a dark square.
//
//   AddCornerMark(root, art.mark, squareSize);   // nothing for an empty name

#include <string_view>

#include "platform/core/Math.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

// The object is named "Mark"; its shapes are drawn over the tile's face.
void AddCornerMark(engine::SceneObject& root, std::string_view mark, engine::Vector2 square);

}  // namespace tumbleton
