#pragma once
// The app's persistent data folder: saves, the enciphered save and the settings store live here.
//
//   auto file = engine::DataFolder::Path() / "game_data.xml";
//
// By default it is the platform's per-user folder for the app (SDL_GetPrefPath "Tessel", "Tumbleton");
// the command line's --data-dir and the test harness point it elsewhere with Set.

#include <filesystem>

namespace engine {

class DataFolder final {
public:
    // The folder in force, created on first use.
    static std::filesystem::path Path();
    // Uses `folder` from now on and creates it (with its parents) if missing.
    static void Set(const std::filesystem::path& folder);
};

}  // namespace engine
