// The catalogue reader on any "avatars.json" and "items.json". It gives one record for each object in
// the file's array, in order, with the fields the file holds, or nothing when there is no such array.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "profile/Avatars.h"
#include "profile/CatalogueFile.h"
#include "profile/Items.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"

using namespace tumbleton;

using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonValue;

namespace {

// The objects of the file's array named `arrayName`, read without the catalogue reader.
std::vector<const JsonObject*> ObjectsOf(const JsonValue* top, std::string_view arrayName) {
    // Each lookup passes null on, so a failed parse, a top value that is no object, a missing
    // array or a value of another type all end as an empty list.
    std::vector<const JsonObject*> objects;
    const auto* object = top ? top->As<JsonObject>() : nullptr;
    const auto* array = object ? object->Find(arrayName) : nullptr;
    const auto* list = array ? array->As<JsonValue::List>() : nullptr;
    if (!list) return objects;
    // Entries that are not objects are skipped: for [1, {}, "a", {}] two pointers come back, in
    // file order. They point into the parsed value, so it must outlive them.
    for (const auto& entry : *list)
        if (const auto* record = entry.As<JsonObject>()) objects.push_back(record);
    return objects;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const auto file = fuzz::Scratch() / "catalogue.json";
    fuzz::WriteFile(file, bytes);

    const auto read = Tessel::Utils::JsonReader::Read(Tessel::Utils::FileText::FromBytes(bytes));
    // Null after a failed parse, which makes both expected lists below empty, so the loaders must
    // then give no records.
    const JsonValue* top = read ? &*read.value : nullptr;

    const Avatars loaded = Avatars::Load(file);
    const auto& avatars = loaded.avatars;
    const auto avatarObjects = ObjectsOf(top, "avatars");
    // This must come before the loop: a mismatch aborts here, so the index i is valid in both
    // lists.
    fuzz::Check(avatars.size() == avatarObjects.size(), "not one avatar for each object of the array");
    for (size_t i = 0; i < avatars.size(); ++i) {
        fuzz::Check(avatars[i].id == CatalogueFile::Int(*avatarObjects[i], "id"), "an avatar's id moved");
        fuzz::Check(avatars[i].name == CatalogueFile::Text(*avatarObjects[i], "name"),
                    "an avatar's name moved");
    }
    for (const auto& avatar : avatars) {
        // Only the id is compared, not the address, because two records may share an id and the
        // lookup can return just one of them.
        const Avatar* found = loaded.GetAvatarById(avatar.id);
        fuzz::Check(found && found->id == avatar.id, "an avatar cannot be found by its id");
    }

    // The same file is loaded again, so one input can exercise both arrays.
    const Items items = Items::Load(file);
    const auto itemObjects = ObjectsOf(top, "items");
    fuzz::Check(items.items.size() == itemObjects.size(), "not one item for each object of the array");
    for (size_t i = 0; i < items.items.size(); ++i)
        fuzz::Check(items.items[i].sprite == CatalogueFile::Text(*itemObjects[i], "sprite"), "an item moved");
    // The input may itself hold an item with id -1, so that record is accepted as well as the
    // front one. With no items the result must be null.
    const auto* first = items.GetItemById(-1);
    fuzz::Check(first == (items.items.empty() ? nullptr : &items.items.front()) || (first && first->id == -1),
                "an unknown item id does not give the first record");
    return 0;
}
