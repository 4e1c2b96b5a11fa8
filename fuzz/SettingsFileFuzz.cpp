// The settings store's file on any text. Parsing keeps every line it can read; formatting what it kept
// and parsing that again gives the same entries without an error. The store loading the same text as
// "settings.txt" answers for exactly those entries, and moves the file aside only when a line was bad.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzSupport.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SettingsFile.h"
#include "platform/device/SettingsStore.h"

using engine::SettingsFile;
using engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = SettingsFile::Parse(text);

    const std::string formatted = SettingsFile::Format(parsed.entries);
    const auto again = SettingsFile::Parse(formatted);
    fuzz::Check(again.errors.empty(), "the formatted entries do not parse");
    fuzz::Check(again.entries == parsed.entries, "formatting and parsing changes the entries");

    static const auto folder = fuzz::Scratch() / "data";
    engine::DataFolder::Set(folder);
    const auto file = SettingsStore::FilePath();
    fuzz::RemoveFile(engine::AtomicFile::CorruptPath(file));
    fuzz::WriteFile(file, text);
    SettingsStore::Reload();
    (void)SettingsStore::HasKey("");  // the store reads its file on first use
    for (const auto& [key, value] : parsed.entries) {
        fuzz::Check(SettingsStore::HasKey(key), "the store lost an entry of its file");
        if (const int* number = std::get_if<int>(&value))
            fuzz::Check(SettingsStore::GetInt(key, *number ^ 1) == *number, "the store reads another number");
        else
            fuzz::Check(SettingsStore::GetString(key, "\x01") == std::get<std::string>(value),
                        "the store reads another text");
    }
    const bool movedAside = std::filesystem::exists(engine::AtomicFile::CorruptPath(file));
    fuzz::Check(movedAside == !parsed.errors.empty(), "the file was moved aside, or kept, against its lines");
    SettingsStore::Reload();
    return 0;
}
