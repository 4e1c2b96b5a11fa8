#include "platform/device/SettingsStore.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SettingsFile.h"

namespace engine {
namespace {

struct Loaded {
    std::filesystem::path file;
    SettingsFile::Entries entries;
};

std::optional<Loaded>& State() {
    static std::optional<Loaded> state;
    return state;
}

// A file with lines that cannot be read is kept aside as it was; the lines that could be read stay.
Loaded Load() {
    Loaded loaded{SettingsStore::FilePath(), {}};
    std::error_code ec;
    if (!std::filesystem::exists(loaded.file, ec)) return loaded;
    auto bytes = AtomicFile::Read(loaded.file);
    if (!bytes) {
        Log::Error("cannot read " + loaded.file.string());
        AtomicFile::MoveAside(loaded.file);
        return loaded;
    }
    auto parsed = SettingsFile::Parse(*bytes);
    loaded.entries = std::move(parsed.entries);
    if (!parsed.errors.empty()) {
        for (const auto& error : parsed.errors) Log::Error(loaded.file.string() + ": " + error);
        AtomicFile::MoveAside(loaded.file);
    }
    return loaded;
}

Loaded& Current() {
    auto& state = State();
    if (!state) state = Load();
    return *state;
}

void WriteThrough() {
    auto& current = Current();
    if (!AtomicFile::Write(current.file, SettingsFile::Format(current.entries)))
        Log::Error("could not save the settings to " + current.file.string());
}

template <class T>
const T* Find(std::string_view key) {
    auto& entries = Current().entries;
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

std::filesystem::path SettingsStore::FilePath() {
    return DataFolder::Path() / FileName;
}

int SettingsStore::GetInt(std::string_view key, int def) {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Current().entries.insert_or_assign(std::string(key), value);
    WriteThrough();
}

std::string SettingsStore::GetString(std::string_view key, std::string def) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : def;
}

void SettingsStore::SetString(std::string_view key, std::string value) {
    Current().entries.insert_or_assign(std::string(key), std::move(value));
    WriteThrough();
}

bool SettingsStore::HasKey(std::string_view key) {
    return Current().entries.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto& entries = Current().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return;
    entries.erase(it);
    WriteThrough();
}

void SettingsStore::DeleteAll() {
    Current().entries.clear();
    WriteThrough();
}

void SettingsStore::Save() {
    WriteThrough();
}

void SettingsStore::Reload() {
    State().reset();
}

}  // namespace engine
