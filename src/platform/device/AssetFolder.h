#pragma once
// Where the game's authored data (catalogues, configuration) is read from.
//
//   auto avatars = engine::AssetFolder::Path() / "avatars.json";
//
// By default: the folder named by the environment variable TUMBLETON_ASSETS if set; else "assets"
// beside the executable if it exists (an installed game); else the source tree's assets folder that the
// build names (a developer's build). The test harness points it elsewhere with Set.

#include <filesystem>

namespace engine {

class AssetFolder final {
public:
    static std::filesystem::path Path();
    static void Set(const std::filesystem::path& folder);
    // Forgets a Set or an earlier look-up, so the next Path() looks again.
    static void Reset();
};

}  // namespace engine
