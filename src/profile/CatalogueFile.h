#pragma once
// Reads a catalogue asset: a JSON object with one array of records, each record an object of named
// fields. A missing or unreadable file, one without the array or with an empty one, gives no records;
// an entry that is not an object is skipped; a required field missing or of the wrong type reads as 0 or
// empty. Each of these is reported through CatalogueProblems naming the file, and the start check stops
// the game on any of them, so no default ever stands in for the shipped catalogue.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "profile/utils/JsonObject.h"

namespace tumbleton {

class CatalogueFile final {
public:
    static std::vector<Tessel::Utils::JsonObject> Records(const std::filesystem::path& file,
                                                          std::string_view arrayName);
    // A field every record must have: "id", or "bonus.exp" inside the object "bonus".
    struct Required {
        enum class Kind { Number, Text };
        std::string_view path;
        Kind kind;
    };
    // The records turned into Record by `read`, in the file's order; each one missing a `required`
    // field is reported.
    template <class Record, class Read>
    static std::vector<Record> Load(const std::filesystem::path& file, std::string_view arrayName, Read read,
                                    std::initializer_list<Required> required = {}) {
        const auto records = Records(file, arrayName);
        CheckFields(file, records, required);
        std::vector<Record> out;
        for (const auto& record : records) out.push_back(read(record));
        return out;
    }
    static void CheckFields(const std::filesystem::path& file,
                            const std::vector<Tessel::Utils::JsonObject>& records,
                            std::initializer_list<Required> required);

    static int Int(const Tessel::Utils::JsonObject& record, std::string_view field);
    static std::string Text(const Tessel::Utils::JsonObject& record, std::string_view field);
    // A nested object; an empty one when the field is missing or not an object.
    static Tessel::Utils::JsonObject Object(const Tessel::Utils::JsonObject& record, std::string_view field);
};

}  // namespace tumbleton
