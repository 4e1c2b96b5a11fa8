#include "profile/CatalogueFile.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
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
        engine::Log::Error("catalogue " + file.string() + " cannot be read");
        return {};
    }
    auto result = Tessel::Utils::JsonReader::Read(Tessel::Utils::FileText::FromBytes(*bytes));
    const JsonObject* top = result ? result.value->As<JsonObject>() : nullptr;
    const JsonValue* array = top ? top->Find(arrayName) : nullptr;
    const auto* list = array ? array->As<JsonValue::List>() : nullptr;
    if (!list) {
        engine::Log::Error("catalogue " + file.string() + " has no \"" + std::string(arrayName) + "\" array" +
                           (result ? "" : ": " + result.error));
        return {};
    }
    std::vector<JsonObject> records;
    for (const auto& entry : *list) {
        if (const auto* record = entry.As<JsonObject>())
            records.push_back(*record);
        else
            engine::Log::Error("catalogue " + file.string() + ": skipped an entry that is not an object");
    }
    return records;
}

int CatalogueFile::Int(const JsonObject& record, std::string_view field) {
    const JsonValue* value = record.Find(field);
    const auto* number = value ? value->As<std::int64_t>() : nullptr;
    if (!number) return 0;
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
