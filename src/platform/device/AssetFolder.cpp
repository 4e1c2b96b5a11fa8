#include "platform/device/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::filesystem::path> BesideExecutable() {
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(base) / "assets";
    SDL_free(base);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

std::filesystem::path Find() {
    if (const char* named = std::getenv("TUMBLETON_ASSETS"); named && *named) return named;
    if (auto installed = BesideExecutable()) return *installed;
    return TUMBLETON_ASSET_DIR;
}

}  // namespace

std::filesystem::path AssetFolder::Path() {
    auto& folder = Current();
    if (!folder) folder = Find();
    return *folder;
}

void AssetFolder::Set(const std::filesystem::path& folder) {
    Current() = folder;
}

void AssetFolder::Reset() {
    Current().reset();
}

}  // namespace engine
