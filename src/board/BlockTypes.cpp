/*
 * Translates tile kinds to names and back through a fixed table, with the loaded board data as a
 * second source when a kind needs a name.
 */
#include "board/BlockTypes.h"

#include <array>
#include <utility>

#include "board/BoardAssets.h"

namespace tumbleton {

namespace {
constexpr std::array<std::pair<BlockType, std::string_view>, 14> Names{{
    {BlockType::Apple, "Apple"},
    {BlockType::Carrot, "Carrot"},
    {BlockType::Corn, "Corn"},
    {BlockType::Pineapple, "Pineapple"},
    {BlockType::Pumpkin, "Pumpkin"},
    {BlockType::Strawberry, "Strawberry"},
    {BlockType::Tomato, "Tomato"},
    {BlockType::Eggplant, "Eggplant"},
    {BlockType::Bird, "Bird"},
    {BlockType::Bunny, "Bunny"},
    {BlockType::Puppy, "Puppy"},
    {BlockType::Sun, "Sun"},
    {BlockType::Chili, "Chili"},
    {BlockType::Purpleonion, "Purpleonion"},
}};
}  // namespace

std::string_view ToString(BlockType type) {
    for (const auto& [kind, name] : Names)
        if (kind == type) return name;
    // A kind only the board's data knows is named there (the data is read before any tile is made).
    if (const auto* assets = BoardAssets::Current())
        if (const auto* kind = assets->Find(type)) return kind->name;
    // Also the answer for a kind of the data while no board data is loaded, since Current() does
    // not start a load.
    return "Unknown";
}

std::optional<BlockType> BlockTypeFromName(std::string_view name) {
    for (const auto& [kind, text] : Names)
        if (text == name) return kind;
    // ReadKinds takes this as the sign of a kind defined by the data and gives it a new value.
    return std::nullopt;
}

}  // namespace tumbleton
