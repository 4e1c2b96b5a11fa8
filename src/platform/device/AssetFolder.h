#pragma once
// Where the game's authored data (catalogues, configuration) is read from.
//
//   auto avatars = engine::AssetFolder::Path() / "avatars.json";
//
// The first of these that is a folder:
//   1. the folder named by the environment variable TUMBLETON_ASSETS (one that is not a folder is a
//      problem the player is told about, and the search goes on);
//   2. the installed data beside the program: <program's folder>/../share/tumbleton under the usual
//      install layout, so an installed tree can be moved as a whole;
//   3. only for a program that runs inside the build tree: the data folder that build was made with
//      (the source tree's assets unless the build chose another).
// When none is, the player is told where the game looked. The test harness points it elsewhere with Set.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetFolder final {
public:
    static std::filesystem::path Path();
    static void Set(const std::filesystem::path& folder);
    // Forgets a Set or an earlier look-up, so the next Path() looks again.
    static void Reset();

    // The places of one look-up, filled for the running program by ThisProgram().
    struct Places {
        std::string named;                        // TUMBLETON_ASSETS; empty when unset
        std::filesystem::path programFolder;      // the folder of the running executable
        std::filesystem::path installedRelative;  // from the program's folder to the installed data
        std::filesystem::path buildTree;          // the build folder this program was built in
        std::filesystem::path buildData;          // the data folder that build uses in place
    };
    struct Choice {
        std::optional<std::filesystem::path> folder;  // nullopt when no place is a folder
        std::vector<std::filesystem::path> tried;     // every place looked at, in order
        bool namedIsNoFolder = false;                 // TUMBLETON_ASSETS was set to something else
    };
    static Places ThisProgram();
    static Choice Choose(const Places& places);
};

}  // namespace engine
