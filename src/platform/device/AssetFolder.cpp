/*
 * Path() searches at most once: the result sits in a function-local static until Reset() empties
 * it, and Set() fills the same slot so that no search runs. The search has two halves.
 * ThisProgram() gathers the inputs from the environment, SDL and the build's macros, and Choose()
 * decides from those inputs and the state of the disk, so it also works on made-up places. Find()
 * joins the halves and turns the outcome into log lines.
 */
#include "platform/device/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

#ifndef TUMBLETON_INSTALLED_ASSETS
#define TUMBLETON_INSTALLED_ASSETS "../share/tumbleton"
#endif
#ifndef TUMBLETON_BUILD_TREE
#define TUMBLETON_BUILD_TREE ""
#endif
#ifndef TUMBLETON_ASSET_DIR
#define TUMBLETON_ASSET_DIR ""
#endif

namespace engine {
namespace {

std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// The error_code overload makes a path that cannot be examined answer false instead of throwing.
bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

// Whether `inner` is `outer` or lies under it, both made absolute and free of links and dots.
bool Within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    if (inner.empty() || outer.empty()) return false;
    std::error_code ec;
    const auto a = std::filesystem::weakly_canonical(inner, ec);
    if (ec) return false;
    const auto b = std::filesystem::weakly_canonical(outer, ec);
    if (ec) return false;
    // For /b/out/bin in /b/out this gives "bin", and for /b/out2 it gives "../out2", which a plain
    // text prefix test would let through. Equal folders give ".", which counts as inside.
    const auto rel = a.lexically_relative(b);
    return !rel.empty() && *rel.begin() != "..";
}

std::string Listed(const std::vector<std::filesystem::path>& paths) {
    std::string all;
    for (const auto& p : paths) all += (all.empty() ? "" : ", ") + p.string();
    return all;
}

std::filesystem::path Find() {
    const AssetFolder::Choice choice = AssetFolder::Choose(AssetFolder::ThisProgram());
    if (choice.namedIsNoFolder)
        Log::Problem("assets named", "TUMBLETON_ASSETS names '" +
                                         std::string(std::getenv("TUMBLETON_ASSETS")) +
                                         "', which is not a folder; looking in the usual places");
    if (choice.folder) {
        Log::Debug("Assets: " + choice.folder->string());
        return *choice.folder;
    }
    // The same problem as a data folder that lacks files (the app's check): one line, one strip.
    Log::Problem("game data",
                 "the game's data is missing (looked in " + Listed(choice.tried) +
                     "); set TUMBLETON_ASSETS to the folder that holds avatars.json",
                 "Game data missing: reinstall Tumbleton");
    // Path() keeps this fallback like a real find, so the problem is reported once and not on
    // every call.
    return choice.tried.empty() ? std::filesystem::path(TUMBLETON_ASSET_DIR) : choice.tried.back();
}

}  // namespace

AssetFolder::Places AssetFolder::ThisProgram() {
    Places places;
    if (const char* named = std::getenv("TUMBLETON_ASSETS")) places.named = named;
    // SDL allocates this string and the caller frees it. On null the program folder stays empty,
    // and Choose() then skips both places that depend on it.
    if (char* base = SDL_GetBasePath()) {
        places.programFolder = base;
        SDL_free(base);
    }
    places.installedRelative = TUMBLETON_INSTALLED_ASSETS;
    places.buildTree = TUMBLETON_BUILD_TREE;
    places.buildData = TUMBLETON_ASSET_DIR;
    return places;
}

AssetFolder::Choice AssetFolder::Choose(const Places& places) {
    Choice choice;
    // Each candidate is recorded before it is tested, so a failed search can list all of them.
    auto consider = [&choice](const std::filesystem::path& folder) {
        choice.tried.push_back(folder);
        if (IsFolder(folder)) choice.folder = folder;
        return choice.folder.has_value();
    };
    if (!places.named.empty()) {
        if (consider(places.named)) return choice;
        choice.namedIsNoFolder = true;
    }
    // Normalising turns /opt/game/bin/../share/tumbleton into /opt/game/share/tumbleton by text
    // alone.
    if (!places.programFolder.empty() &&
        consider((places.programFolder / places.installedRelative).lexically_normal()))
        return choice;
    if (Within(places.programFolder, places.buildTree)) consider(places.buildData);
    return choice;
}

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
