#include "platform/device/SettingsStore.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/SettingsFile.h"
#include "platform/device/WriteBatch.h"

namespace engine {
namespace {

struct Loaded {
    std::filesystem::path file;
    SettingsFile::Entries entries;
    bool keepFile = false;   // the file is there but could not be read or set aside: never write over it
    bool writeBack = false;  // a damaged file was set aside: its good lines go back at once
};

std::optional<Loaded>& State() {
    static std::optional<Loaded> state;
    return state;
}

constexpr size_t kErrorsLogged = 5;

static_assert(DataFolder::ProfileFiles[1] == SettingsStore::FileName, "the settings are part of the profile");

// The file could not be read or set aside: it stays as it is, and this run saves no settings over it.
void Keep(Loaded& loaded, const std::string& why) {
    loaded.keepFile = true;
    Log::Error(loaded.file.string() + ": " + why + "; it is kept as it is");
    DataFolder::Freeze("cannot read " + loaded.file.string() + ": " + why);
}

void SetAside(Loaded& loaded) {
    // Only the game that holds the folder changes what is in it; another one leaves the file to it.
    if (!DataFolder::Writable())
        Keep(loaded, "this run may not change the data folder");
    else if (AtomicFile::MoveAside(loaded.file))
        loaded.writeBack = true;
    else
        Keep(loaded, "it cannot be moved aside");
}

void LogErrors(const Loaded& loaded, const std::vector<std::string>& errors) {
    for (size_t i = 0; i < errors.size() && i < kErrorsLogged; ++i)
        Log::Error(loaded.file.string() + ": " + errors[i]);
    if (errors.size() > kErrorsLogged)
        Log::Error(loaded.file.string() + ": and " + std::to_string(errors.size() - kErrorsLogged) +
                   " more lines that are not settings");
}

// A damaged file is kept aside as it was, and the lines that could be read are written back at once, so
// the next start has them too.
Loaded Load() {
    Loaded loaded{SettingsStore::FilePath(), {}};
    auto read = WriteBatch::ReadFile(loaded.file);
    switch (read.status) {
        case FileRead::Status::Missing:
            return loaded;
        case FileRead::Status::Unreadable:
            Keep(loaded, read.problem);
            return loaded;
        case FileRead::Status::Damaged:
            Log::Error(loaded.file.string() + " " + read.problem + "; moving it aside");
            SetAside(loaded);
            return loaded;
        case FileRead::Status::Ok:
            break;
    }
    auto parsed = SettingsFile::Parse(read.bytes);
    loaded.entries = std::move(parsed.entries);
    if (parsed.damaged()) {
        LogErrors(loaded, parsed.errors);
        Log::Error(loaded.file.string() + " is damaged; keeping its " +
                   std::to_string(loaded.entries.size()) + " good settings");
        SetAside(loaded);
    }
    return loaded;
}

void Write(Loaded& current) {
    if (current.keepFile || !DataFolder::Writable()) {
        SaveHealth::Report("cannot save the settings to " + current.file.string());
        return;
    }
    const std::string text = SettingsFile::Format(current.entries);
    if (!WriteBatch::Write(current.file, text))
        Log::Error("could not save the settings to " + current.file.string());
}

Loaded& Current() {
    auto& state = State();
    if (!state) {
        state = Load();
        if (state->writeBack) Write(*state);
    }
    return *state;
}

void WriteThrough() {
    Write(Current());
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
