// The settings store's file on any text. Parsing keeps every line it can read; formatting what it kept
// and parsing that again gives the same entries without an error. The store loading the same text as
// "settings.txt" answers for exactly those entries, and moves the file aside (writing the good lines back)
// only when the file is damaged.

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

using namespace tumbleton;

using engine::SettingsFile;
using engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = SettingsFile::Parse(text);

    const std::string formatted = SettingsFile::Format(parsed.entries);
    const auto again = SettingsFile::Parse(formatted);
    fuzz::Check(again.errors.empty() && again.whole, "the formatted entries do not parse as a whole file");
    fuzz::Check(again.entries == parsed.entries, "formatting and parsing changes the entries");

    static const auto folder = fuzz::Scratch() / "data";
    engine::DataFolder::Set(folder);
    const auto file = SettingsStore::FilePath();
    for (const auto& copy : engine::AtomicFile::CopiesAside(file)) fuzz::RemoveFile(copy);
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
    const bool movedAside = !engine::AtomicFile::CopiesAside(file).empty();
    fuzz::Check(movedAside == parsed.damaged(), "the file was moved aside, or kept, against its lines");
    if (movedAside) {
        // The good lines went back at once, as a whole file.
        const auto rewritten = SettingsFile::Parse(engine::AtomicFile::Read(file).value_or(""));
        fuzz::Check(rewritten.whole && rewritten.entries == parsed.entries,
                    "the good lines were not written back");
    }
    SettingsStore::Reload();
    return 0;
}
