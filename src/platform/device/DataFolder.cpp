#include "platform/device/DataFolder.h"

#include <SDL.h>

#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

void Create(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("cannot create the data folder " + folder.string() + ": " + ec.message());
}

// SDL's per-user folder; when SDL cannot name one (no home directory), a folder beside the working
// directory keeps the game playable and the log says where the saves went.
std::filesystem::path DefaultFolder() {
    if (char* pref = SDL_GetPrefPath("Tessel", "Tumbleton")) {
        std::filesystem::path folder(pref);
        SDL_free(pref);
        return folder;
    }
    auto fallback = std::filesystem::current_path() / "TumbletonData";
    Log::Error(std::string("no per-user data folder (") + SDL_GetError() + "), using " + fallback.string());
    return fallback;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    auto& folder = Current();
    if (!folder) {
        folder = DefaultFolder();
        Create(*folder);
    }
    return *folder;
}

void DataFolder::Set(const std::filesystem::path& folder) {
    Current() = folder;
    Create(folder);
}

}  // namespace engine
