/*
 * Reads a catalogue's JSON into a list of objects and gives typed access to their fields. The
 * header's Load template calls Records, then CheckFields, then the caller's reader, which fetches
 * fields through Int, Text and Object. Problems are handed to CatalogueProblems::Report and
 * reading goes on with what is left, so the caller gets a list that may be empty.
 */
#include "profile/CatalogueFile.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "profile/CatalogueProblems.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonValue.h"

namespace tumbleton {

using Tessel::Utils::JsonObject;
using Tessel::Utils::JsonValue;

std::vector<JsonObject> CatalogueFile::Records(const std::filesystem::path& file,
                                               std::string_view arrayName) {
    auto bytes = engine::AtomicFile::Read(file);
    if (!bytes) {
        CatalogueProblems::Report("catalogue " + file.string() + " cannot be read");
        return {};
    }
    auto result = Tessel::Utils::JsonReader::Read(Tessel::Utils::FileText::FromBytes(*bytes));
    // Each step passes null on, so text that does not parse, a top level that is not an object and
    // a missing or wrongly typed array all end in the one report below. Only a parse failure adds
    // the reader's own error text.
    const JsonObject* top = result ? result.value->As<JsonObject>() : nullptr;
    const JsonValue* array = top ? top->Find(arrayName) : nullptr;
    const auto* list = array ? array->As<JsonValue::List>() : nullptr;
    if (!list) {
        CatalogueProblems::Report("catalogue " + file.string() + " has no \"" + std::string(arrayName) +
                                  "\" array" + (result ? "" : ": " + result.error));
        return {};
    }
    if (list->empty())
        CatalogueProblems::Report("catalogue " + file.string() + ": the \"" + std::string(arrayName) +
                                  "\" array is empty");
    // The objects are copied out because list points into result, which ends with this function.
    std::vector<JsonObject> records;
    for (const auto& entry : *list) {
        if (const auto* record = entry.As<JsonObject>())
            records.push_back(*record);
        else
            CatalogueProblems::Report("catalogue " + file.string() +
                                      ": skipped an entry that is not an object");
    }
    return records;
}

void CatalogueFile::CheckFields(const std::filesystem::path& file, const std::vector<JsonObject>& records,
                                std::initializer_list<Required> required) {
    // Reports number the records from 1 and count only those Records kept, not the entries it
    // skipped.
    for (size_t i = 0; i < records.size(); ++i) {
        for (const Required& field : required) {
            const JsonObject* holder = &records[i];
            std::string_view name = field.path;
            // One level of nesting is split off: in "bonus.exp" the dot is at 5, so holder becomes
            // the object "bonus" and name becomes "exp". If "bonus" is missing or not an object,
            // holder is null and the field counts as missing.
            if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
                const JsonValue* outer = holder->Find(name.substr(0, dot));
                holder = outer ? outer->As<JsonObject>() : nullptr;
                name = name.substr(dot + 1);
            }
            const JsonValue* value = holder ? holder->Find(name) : nullptr;
            const bool fits =
                value && (field.kind == Required::Kind::Number ? value->As<std::int64_t>() != nullptr
                                                               : value->As<std::string>() != nullptr);
            if (!fits)
                CatalogueProblems::Report("catalogue " + file.string() + ": record " + std::to_string(i + 1) +
                                          " has no " +
                                          (field.kind == Required::Kind::Number ? "whole number" : "text") +
                                          " \"" + std::string(field.path) + "\"");
        }
    }
}

int CatalogueFile::Int(const JsonObject& record, std::string_view field) {
    const JsonValue* value = record.Find(field);
    const auto* number = value ? value->As<std::int64_t>() : nullptr;
    if (!number) return 0;
    // A number outside the range of int is held at the nearest end instead of wrapping: with a
    // 32-bit int, 3000000000 reads as 2147483647. CheckFields accepts such a number, so it is not
    // reported.
    return static_cast<int>(
        std::clamp<std::int64_t>(*number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string CatalogueFile::Text(const JsonObject& record, std::string_view field) {
    const JsonValue* value = record.Find(field);
    const auto* text = value ? value->As<std::string>() : nullptr;
    return text ? *text : std::string();
}

JsonObject CatalogueFile::Object(const JsonObject& record, std::string_view field) {
    const JsonValue* value = record.Find(field);
    const auto* object = value ? value->As<JsonObject>() : nullptr;
    return object ? *object : JsonObject();
}

}  // namespace tumbleton
