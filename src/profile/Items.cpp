/*
 * Loads items.json through CatalogueFile: the required fields are checked on the raw records, then
 * ReadItem converts each one. Shared holds a single constant copy from its first use on, and
 * GetItemById returns pointers into the list it is called on, so they live as long as that list.
 */
#include "profile/Items.h"

#include <algorithm>

#include "platform/device/AssetFolder.h"
#include "profile/CatalogueFile.h"
#include "profile/CatalogueProblems.h"
#include "profile/Strings.h"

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
    // Has to come before the fallback below, because front() on an empty vector is undefined.
    if (items.empty()) return nullptr;
    auto it = std::find_if(items.begin(), items.end(), [id](const Item& i) { return i.id == id; });
    return it == items.end() ? &items.front() : &*it;
}

const Items& Items::Shared() {
    static const Items shared = Load(engine::AssetFolder::Path() / "items.json");
    return shared;
}

Items Items::Load(const std::filesystem::path& file) {
    using enum CatalogueFile::Required::Kind;
    Items items{CatalogueFile::Load<Item>(file, "items", ReadItem,
                                          {{"id", Number},
                                           {"name", Text},
                                           {"description", Text},
                                           {"gem", Number},
                                           {"sprite", Text},
                                           {"power", Text}})};
    const auto& records = items.items;
    // Searches the list directly, because GetItemById answers an unknown id with the first record
    // and so would hide a missing default: with only items 1 and 2 authored, asking it for the
    // default would give item 1.
    if (!records.empty() && std::none_of(records.begin(), records.end(),
                                         [](const Item& i) { return i.id == Strings::DEFAULT_ITEM; }))
        CatalogueProblems::Report("catalogue " + file.string() + " has no item " +
                                  std::to_string(Strings::DEFAULT_ITEM) +
                                  ", the one every player starts with");
    return items;
}

}  // namespace tumbleton
