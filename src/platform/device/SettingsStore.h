#pragma once
// The platform's persistent store of integers and texts by key: switches, balances, small flags.
//
//   engine::SettingsStore::SetInt("background_music", 0);     // on disk before this returns
//   int music = engine::SettingsStore::GetInt("background_music", 1);
//
// A key holds an integer or a text; reading it as the other kind gives the default. The entries live
// in "settings.txt" in the data folder (format in SettingsFile.h), read on first use and rewritten
// atomically on every change (or staged into an open WriteBatch), so a killed app loses nothing. A damaged
// file is moved aside and its good lines are written back at once; a file that cannot be read (no
// permission, an input/output error), or a damaged one in a folder this run may not change (another
// game holds it), is left as it is and this run saves no settings over it. Failures
// are logged and go to SaveHealth; callers are told nothing. Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore final {
public:
    static constexpr std::string_view FileName = "settings.txt";

    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string def = "");
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the entries again; every change already has, so this is only needed after a failed write.
    static void Save();
    // Forgets the entries in memory; the next access reads the current data folder's file again.
    static void Reload();

    // The file in the current data folder.
    static std::filesystem::path FilePath();
};

}  // namespace engine
