#pragma once
// Reads a catalogue asset: a JSON object with one array of records, each record an object of named
// fields. A missing or unreadable file, or one without the array, gives no records and a log line; a
// missing field keeps its default; an entry that is not an object is skipped.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "profile/utils/JsonObject.h"

namespace tumbleton {

class CatalogueFile final {
public:
    static std::vector<Tessel::Utils::JsonObject> Records(const std::filesystem::path& file,
                                                          std::string_view arrayName);
    // The records turned into Record by `read`, in the file's order.
    template <class Record, class Read>
    static std::vector<Record> Load(const std::filesystem::path& file, std::string_view arrayName,
                                    Read read) {
        std::vector<Record> out;
        for (const auto& record : Records(file, arrayName)) out.push_back(read(record));
        return out;
    }

    static int Int(const Tessel::Utils::JsonObject& record, std::string_view field);
    static std::string Text(const Tessel::Utils::JsonObject& record, std::string_view field);
    // A nested object; an empty one when the field is missing or not an object.
    static Tessel::Utils::JsonObject Object(const Tessel::Utils::JsonObject& record, std::string_view field);
};

}  // namespace tumbleton
