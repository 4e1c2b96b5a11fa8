#pragma once
// The item catalogue asset: the power-up items in their authored order, the default item (5) last,
// since the shop offers every record but the last. Authored in "items.json" in the asset folder.
//
//   const Item* item = items->GetItemById(Attributes::selectedItem);

#include <filesystem>
#include <vector>

#include "profile/Item.h"

namespace tumbleton {

class Items final {
public:
    std::vector<Item> items;

    // The first record with this id; when none has it, the first record; nullptr only when empty.
    const Item* GetItemById(int id) const;

    // The one shared asset, read from the asset folder on first use; screens keep a pointer to it.
    static const Items& Shared();
    static Items Load(const std::filesystem::path& file);
};

}  // namespace tumbleton
