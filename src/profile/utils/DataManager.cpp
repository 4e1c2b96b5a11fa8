#include "profile/utils/DataManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/WriteBatch.h"
#include "profile/utils/FileText.h"
#include "profile/utils/JsonReader.h"
#include "profile/utils/JsonWriter.h"

namespace Tessel::Utils {
namespace {

// Only a hand-edited file holds an integer outside the 32-bit range; the nearest bound beats wrapping.
std::int32_t Narrow(std::int64_t value) {
    // The clamp runs in 64 bits, before the cast, so the cast always fits: 3000000000 becomes
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A float read from a hand-edited file ("1e5", or an integer beyond 64 bits) that is a whole number
// counts as that integer, held at the 32-bit bounds; any other value is no integer.
std::optional<std::int32_t> WholeNumber(const JsonValue& value) {
    if (const auto* n = value.As<std::int32_t>()) return *n;
    if (const auto* n = value.As<std::int64_t>()) return Narrow(*n);
    const auto* d = value.As<double>();
    if (!d || std::isnan(*d) || std::trunc(*d) != *d) return std::nullopt;
    if (*d <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (*d >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(*d);
}

static_assert(engine::DataFolder::ProfileFiles[0] == DataManager::FileName,
              "the save is part of the profile");

}  // namespace

DataManager& DataManager::instance() {
    if (!_instance) {
        // Loading is a separate step after construction because LoadData calls virtual hooks, and
        // a call made in the base constructor would not reach a subclass's overrides.
        _instance.reset(new DataManager(engine::DataFolder::Path() / FileName));
        _instance->LoadData();
    }
    return *_instance;
}

void DataManager::ForgetInstance() {
    // References obtained from instance() dangle after this. Nothing is saved here; entries that
    // an earlier Save could not write are lost with the object.
    _instance.reset();
}

DataManager::DataManager(std::filesystem::path filePath) : path(std::move(filePath)) {}

DataManager::~DataManager() = default;

std::string DataManager::FullKey(std::string_view key, std::string_view suffix) {
    std::string full(key);
    full += suffix;
    return full;
}

// ---- writes ----

void DataManager::AddData(std::string_view key, JsonValue value) {
    std::string full(key);
    // The list mirror follows every write under a list key, whichever operation (or caller) made it.
    if (full.ends_with(intListPrefix)) dataList[full] = IntListOf(&value);
    // Key and value are both moved from here, so the mirror has to be filled before this line.
    data.Set(std::move(full), std::move(value));
    Save();
}

void DataManager::AddString(std::string_view key, std::string value) {
    AddData(FullKey(key, stringPrefix), std::move(value));
}

void DataManager::AddInt(std::string_view key, std::int32_t value) {
    AddData(FullKey(key, intPrefix), value);
}

void DataManager::AddFloat(std::string_view key, float value) {
    AddData(FullKey(key, floatPrefix), value);
}

void DataManager::AddBool(std::string_view key, bool value) {
    AddData(FullKey(key, boolPrefix), value);
}

void DataManager::AddIntToList(std::string_view key, std::int32_t value) {
    auto list = GetIntList(key);
    // A duplicate ends the call without a save. With 5 and 13 stored, adding 5 changes nothing,
    // while adding 7 stores 5, 13, 7.
    if (std::find(list.begin(), list.end(), value) != list.end()) return;
    list.push_back(value);
    AddData(FullKey(key, intListPrefix), std::move(list));
}

void DataManager::RemoveIntFromList(std::string_view key, std::int32_t value) {
    auto list = GetIntList(key);
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
    // Runs even when the value was not found, so removing from an absent key stores an empty list
    // under it.
    AddListData(key, std::move(list));
}

void DataManager::AddListData(std::string_view key, std::vector<std::int32_t> value) {
    AddData(FullKey(key, intListPrefix), std::move(value));
}

// ---- reads ----

const JsonValue* DataManager::GetObject(std::string_view key) const {
    // The pointer refers to the store's own entry, not a copy. Use it before the next write, load
    // or clear, any of which may replace that entry.
    return data.Find(key);
}

std::string DataManager::GetString(std::string_view key, std::string defaultValue) const {
    const JsonValue* value = data.Find(FullKey(key, stringPrefix));
    if (!value) return defaultValue;
    if (const auto* text = value->As<std::string>()) return *text;
    // A stored null counts as an empty text and overrides the caller's default; a value of another
    // kind does not.
    if (value->IsNull()) return {};
    return defaultValue;
}

std::int32_t DataManager::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return IntOf(data.Find(FullKey(key, intPrefix)), defaultValue);
}

std::int32_t DataManager::IntOf(const JsonValue* value, std::int32_t defaultValue) {
    if (!value) return defaultValue;
    if (const auto n = WholeNumber(*value)) return *n;
    if (value->IsNull()) return 0;
    return defaultValue;
}

// Integers are accepted as well, so a file edited to hold 2 still reads as 2.0. Large ones lose
// precision in a float: 16777217 becomes 16777216. Null gives the default here, unlike in GetInt.
float DataManager::GetFloat(std::string_view key, float defaultValue) const {
    const JsonValue* value = data.Find(FullKey(key, floatPrefix));
    if (!value) return defaultValue;
    if (const auto* f = value->As<float>()) return *f;
    if (const auto* d = value->As<double>()) return static_cast<float>(*d);
    if (const auto* n = value->As<std::int64_t>()) return static_cast<float>(*n);
    if (const auto* n = value->As<std::int32_t>()) return static_cast<float>(*n);
    return defaultValue;
}

bool DataManager::GetBool(std::string_view key, bool defaultValue) const {
    const JsonValue* value = data.Find(FullKey(key, boolPrefix));
    if (!value) return defaultValue;
    // No conversion takes place: a stored 1, "true" or null gives the default.
    if (const auto* b = value->As<bool>()) return *b;
    return defaultValue;
}

// A list read from the file holds values of the reader's kinds; the integers among them are the list.
std::vector<std::int32_t> DataManager::IntListOf(const JsonValue* value) {
    if (!value) return {};
    if (const auto* ints = value->As<JsonValue::IntList>()) return *ints;
    JsonValue::IntList out;
    if (const auto* list = value->As<JsonValue::List>()) {
        for (const auto& element : *list)
            if (const auto n = WholeNumber(element)) out.push_back(*n);
    }
    return out;
}

std::vector<std::int32_t> DataManager::GetIntList(std::string_view key) {
    const std::string full = FullKey(key, intListPrefix);
    const JsonValue* stored = data.Find(full);
    auto mirror = dataList.find(full);
    // The mirror is filled on the first read of a key, which is why this method is not const.
    // Later reads skip the conversion, and AddData keeps the mirrored list current.
    if (mirror == dataList.end()) mirror = dataList.emplace(full, IntListOf(stored)).first;
    // The entries decide whether a list exists; an absent key gives an empty list whatever the
    // mirror holds.
    if (!stored) return {};
    return mirror->second;
}

// ---- the file ----

std::string DataManager::ToJsonString() const {
    return JsonWriter::Write(data);
}

std::string DataManager::DataToJson() {
    return ToJsonString();
}

std::string DataManager::DecryptData(const std::string& encryptedData) {
    return encryptedData;
}

// Plain JSON text is always fit for the file, so Save can refuse a text only when a subclass
// overrides this.
bool DataManager::IsFileText(const std::string&) const {
    return true;
}

// A separate hook so that a subclass whose file is enciphered can decide how much of the
// deciphered text reaches the log.
std::string DataManager::LoggedText(const std::string& json) const {
    return engine::Log::Excerpt(json);
}

std::string DataManager::LoggedError(const JsonReader::Result& result) const {
    return result.error;
}

void DataManager::Save() {
    if (keepFile || !engine::DataFolder::Writable()) {
        engine::SaveHealth::Report("cannot save " + path.string());
        return;
    }
    const std::string text = DataToJson();
    if (!IsFileText(text)) {
        engine::Log::Error("not saving " + path.string() + ": " + text);
        engine::SaveHealth::Report("cannot save " + path.string());
        return;
    }
    // A failed write leaves the entries in memory and the write held; the next write tries again.
    if (!engine::WriteBatch::Write(path, text)) engine::Log::Error("could not save " + path.string());
}

void DataManager::LoadData() {
    auto read = engine::WriteBatch::ReadFile(path);
    switch (read.status) {
        case engine::FileRead::Status::Missing:
            engine::Log::Debug("Error: " + path.string() + "not existed!!!!!!");
            return;
        case engine::FileRead::Status::Unreadable:
            // Not damage: the save is still the player's. Keep it untouched and write nothing over it.
            KeepFile(read.problem);
            return;
        case engine::FileRead::Status::Damaged:
            engine::Log::Error(path.string() + " " + read.problem + "; moving it aside");
            SetAside();
            return;
        case engine::FileRead::Status::Ok:
            break;
    }
    engine::Log::Debug(path.string());
    ReplaceWithFileContent(read.bytes);
}

void DataManager::KeepFile(const std::string& why) {
    keepFile = true;
    engine::Log::Error("cannot read " + path.string() + ": " + why + "; it is kept as it is");
    const std::string problem = "cannot read " + path.string() + ": " + why;
    // The plain store is half of the profile; the enciphered one, which no screen uses, stands alone.
    const auto& unit = engine::DataFolder::ProfileFiles;
    if (std::find(std::begin(unit), std::end(unit), path.filename().string()) != std::end(unit))
        engine::DataFolder::Freeze(problem);
    else
        engine::SaveHealth::Report(problem, engine::SaveHealth::Reason::CannotRead);
}

// Keeps the file from being overwritten by the next write while nobody could read it.
void DataManager::SetAside() {
    // Only the game that holds the folder changes what is in it; another one leaves the file to it.
    if (!engine::DataFolder::Writable())
        KeepFile("this run may not change the data folder");
    else if (!engine::AtomicFile::MoveAside(path))
        KeepFile("it cannot be moved aside");
}

void DataManager::ReplaceWithFileContent(const std::string& bytes) {
    const std::string json = DecryptData(FileText::FromBytes(bytes));
    engine::Log::Debug(LoggedText(json));
    auto result = JsonReader::Read(json);
    // A parse failure returns before anything is cleared, so a reload of a broken file leaves the
    // current entries and their mirror in place.
    if (!result) {
        engine::Log::Debug(LoggedError(result));
        engine::Log::Error(path.string() + " is not a save (" + LoggedError(result) + "); moving it aside");
        SetAside();
        return;
    }
    // The mirror describes the entries being replaced, so it goes with them.
    dataList.clear();
    // Valid JSON need not be an object: a file holding just an array parses but has no keys. The
    // store is then emptied and the file set aside, so that the next write cannot replace it.
    if (auto* object = result.value->As<JsonObject>()) {
        data = std::move(*object);
    } else {
        data.Clear();
        engine::Log::Error(path.string() + " holds no JSON object; moving it aside");
        SetAside();
    }
}

void DataManager::ClearAllData() {
    // No save follows, but the next write stores only what was added since: after a clear, one
    // AddInt leaves a file with that single entry.
    data.Clear();
    dataList.clear();
}

}  // namespace Tessel::Utils
