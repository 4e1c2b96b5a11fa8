#pragma once
// Checks shared by the two save stores' targets: what a load kept, and the typed reads of all of it.

#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/device/AtomicFile.h"
#include "profile/utils/DataManager.h"
#include "profile/utils/JsonWriter.h"

namespace tumbleton {

namespace fuzz {

// `object` is what the file's text reads as, nullptr when it is no JSON object: then the store must hold
// nothing and the file must have been moved aside, else hold that object and leave the file in place.
inline void CheckLoaded(const Tessel::Utils::DataManager& store, const Tessel::Utils::JsonObject* object,
                        const std::filesystem::path& file) {
    const bool movedAside = !std::filesystem::exists(file) && !engine::AtomicFile::CopiesAside(file).empty();
    if (object) {
        Check(store.ToJsonString() == Tessel::Utils::JsonWriter::Write(*object),
              "the store does not hold the file's object");
        Check(!movedAside, "a readable file was moved aside");
    } else {
        Check(store.ToJsonString() == "{}", "the store kept entries of a file that is no JSON object");
        Check(movedAside, "a file that is no JSON object was left in place");
    }
}

// Every entry of `object` (what the store holds) read back through each typed read, as a hand-edited
// file may hold any kind under any suffix; a read must never change what the store holds.
inline void ReadEveryEntry(Tessel::Utils::DataManager& store, const Tessel::Utils::JsonObject& object) {
    using Tessel::Utils::DataManager;
    const std::string before = store.ToJsonString();
    static constexpr std::string_view suffixes[] = {DataManager::stringPrefix, DataManager::intPrefix,
                                                    DataManager::intListPrefix, DataManager::boolPrefix,
                                                    DataManager::floatPrefix};
    for (const auto& [name, value] : object.Members()) {
        Check(store.GetObject(name) != nullptr, "an entry the store holds cannot be found");
        for (std::string_view suffix : suffixes) {
            if (!std::string_view(name).ends_with(suffix)) continue;
            const std::string key = name.substr(0, name.size() - suffix.size());
            (void)store.GetString(key);
            (void)store.GetInt(key, 7);
            (void)store.GetFloat(key, 7);
            (void)store.GetBool(key, true);
            const auto list = store.GetIntList(key);
            const auto* elements = value.As<Tessel::Utils::JsonValue::List>();
            if (suffix == DataManager::intListPrefix)
                Check(list.size() <= (elements ? elements->size() : 0), "a list read back grew");
        }
    }
    Check(store.ToJsonString() == before, "reading the entries changed them");
}

}  // namespace fuzz

}  // namespace tumbleton
