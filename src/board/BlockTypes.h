#pragma once
// The tile enumerations. Their values are fixed: saves, sound tables and the special-tile rules read
// them as numbers.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tumbleton {

// The kind of a tile. Bird, Bunny and Puppy are the animals (special tiles); Sun matches every kind.
enum class BlockType : int32_t {
    Apple = 0,
    Carrot = 1,
    Corn = 2,
    Pineapple = 3,
    Pumpkin = 4,
    Strawberry = 5,
    Tomato = 6,
    Eggplant = 7,
    Bird = 8,
    Bunny = 9,
    Puppy = 10,
    Sun = 11,
    Chili = 12,
    Purpleonion = 13,
};

// Hint is never set: hinted tiles are shown Selected.
enum class BlockState : int32_t { Normal = 0, Selected = 1, Destroy = 2, Hint = 3 };

enum class BlockAnimationState : int32_t { EXCITED = 0, SLEEP = 1, WAKEUP = 2 };

// Where the next tile of a path lies, seen from the tile holding the connector.
enum class Trend : int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Left = 6,
    Right = 7,
};

// A clear made by the player's finger (NormalEat) or by an effect or item (SpecialEat).
enum class EatType : int32_t { SpecialEat = 0, NormalEat = 1 };

// "Apple", "Sun", ...; a kind only the board's data knows by the name the data gives it; "Unknown" for
// any other value.
std::string_view ToString(BlockType type);
// The kind of the enumeration named exactly so (the data's own kinds: BoardAssets::Named).
std::optional<BlockType> BlockTypeFromName(std::string_view name);

}  // namespace tumbleton
