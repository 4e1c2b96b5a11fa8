#pragma once
// The tile templates and the connector template of the gameplay scene: what a tile looks like (an emoji
// face on a soft rounded square), how it breathes, wakes up and dances, and the five connector pieces.
//
//   BlockTemplate apple = MakeBlockTemplate(BlockType::Apple, 40);   // looks as board.json says
//   Block* tile = maker.InstanceBlock(BlockType::Apple);

#include <vector>

#include "board/BlockTemplate.h"
#include "platform/core/Template.h"

namespace engine {
struct AnimatorController;
}  // namespace engine

namespace tumbleton {

struct BoardAssets;
struct TileKind;

// A tile of one kind: NormalBlock (tag "NormalBlock") for produce and the Sun, SpecialBlock (tag
// "SpecialBlock") for the animals, with a touch collider and the tile animator, drawn as `kind` says.
BlockTemplate MakeBlockTemplate(const TileKind& kind, int score);
// The same, drawn as the shared board data says (BoardAssets::Shared; throws for a kind it lacks).
BlockTemplate MakeBlockTemplate(BlockType type, int score);
// The templates of a list of kinds, drawn and scored from the board's data.
std::vector<BlockTemplate> MakeBlockTemplates(const std::vector<BlockType>& kinds, const BoardAssets& assets);
// The emoji a tile of this kind shows.
const char* TileEmoji(BlockType type);
// The connector: a LineRender with its five hidden pieces.
engine::Template MakeConnectorTemplate();

}  // namespace tumbleton
