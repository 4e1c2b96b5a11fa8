#pragma once
// The powers an item of items.json can carry, registered by their id in one table: an item's record
// names its power ("power": "tractor"), and the round loads the component of that power. A new item with
// a power that exists is one record of items.json; a new power is a component and one row here.
//
//   ItemInterface* item = ItemPowers::Find("scythe");  // the scene's Scythe, if it has one
//   if (!ItemPowers::Known(record.power)) ...;         // the start check, on every record

#include <string_view>
#include <vector>

namespace tumbleton {

class ItemInterface;

class ItemPowers final {
public:
    // The power an item without one names (the default Basket): nothing fires.
    static constexpr std::string_view None = "none";

    // The live component of that power in the current scene; nullptr for None, an unknown id, or a
    // scene without that item.
    static ItemInterface* Find(std::string_view power);
    // Whether the table has that id (None included).
    static bool Known(std::string_view power);
    // Every id of the table, None first.
    static std::vector<std::string_view> Ids();
};

}  // namespace tumbleton
