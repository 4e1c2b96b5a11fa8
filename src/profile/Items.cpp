#include "profile/Items.h"

#include <algorithm>

#include "platform/device/AssetFolder.h"
#include "profile/CatalogueFile.h"

namespace tumbleton {

namespace {

Item ReadItem(const Tessel::Utils::JsonObject& record) {
    Item item;
    item.id = CatalogueFile::Int(record, "id");
    item.name = CatalogueFile::Text(record, "name");
    item.description = CatalogueFile::Text(record, "description");
    item.gem = CatalogueFile::Int(record, "gem");
    item.sprite = CatalogueFile::Text(record, "sprite");
    item.power = CatalogueFile::Text(record, "power");
    return item;
}

}  // namespace

const Item* Items::GetItemById(int id) const {
    if (items.empty()) return nullptr;
    auto it = std::find_if(items.begin(), items.end(), [id](const Item& i) { return i.id == id; });
    return it == items.end() ? &items.front() : &*it;
}

const Items& Items::Shared() {
    static const Items shared = Load(engine::AssetFolder::Path() / "items.json");
    return shared;
}

Items Items::Load(const std::filesystem::path& file) {
    return {CatalogueFile::Load<Item>(file, "items", ReadItem)};
}

}  // namespace tumbleton
