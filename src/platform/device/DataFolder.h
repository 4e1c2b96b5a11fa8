#pragma once
// The app's persistent data folder: saves, the enciphered save and the settings store live here.
//
//   auto file = engine::DataFolder::Path() / "game_data.xml";
//   if (engine::DataFolder::Writable()) ...    // this run may write there
//
// By default it is the platform's per-user folder for the app (SDL_GetPrefPath "Tessel", "Tumbleton");
// the command line's --data-dir and the test harness point it elsewhere with Set.
//
// One game per folder: the first use creates the folder (mode 0700) and takes an exclusive lock (flock on
// ".lock" in it) held until the folder changes or the process ends. A run that cannot have the lock (another
// game holds it) or cannot write there reads the saves but never writes them, and reports it through
// SaveHealth. With the lock held, the first use also removes temporary files a killed write left and
// finishes a write batch a kill interrupted (WriteBatch).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder final {
public:
    static constexpr std::string_view LockFileName = ".lock";
    // The files that make the player's profile: one unit, so when either cannot be read (or its store
    // cannot keep it), neither is written for the whole run.
    static constexpr std::string_view ProfileFiles[] = {"game_data.xml", "settings.txt"};
    // Every name the game keeps in the folder (copies set aside and temporary files of them aside): no
    // output of the game may take one of these names there, even before the file exists.
    static constexpr std::string_view OwnFiles[] = {"game_data.xml", "settings.txt", "game_secure_data.xml",
                                                    ".journal", ".lock"};
    // The names the game makes there by a pattern, a prefix and a suffix with something between: the
    // daily farm's kept recordings, "daily-YYYY-MM-DD-NNN.replay". No output may take one of them either.
    struct NamePattern {
        std::string_view prefix, suffix;
        constexpr bool Matches(std::string_view name) const {
            return name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
                   name.ends_with(suffix);
        }
    };
    static constexpr NamePattern OwnPatterns[] = {{"daily-", ".replay"}};
    static bool IsOwnName(std::string_view name);

    // The folder in force, created and locked on first use.
    static std::filesystem::path Path();
    // The folder in force without creating or locking it (tools that only read).
    static std::filesystem::path Location();
    // Every data folder the game knows: the one chosen for this run (if any) and the default one (named
    // as SDL names it, without creating it). The outputs' guard keeps off the files of all of them.
    static std::vector<std::filesystem::path> Known();
    // Uses `folder` from now on; the lock of the folder before is let go.
    static void Set(const std::filesystem::path& folder);
    // Whether this run holds the folder's lock, and the profile could be read, so its stores may write.
    static bool Writable();
    // No store writes in the folder for the rest of the run (a file of the profile cannot be read or
    // kept); reported to SaveHealth as `why`.
    static void Freeze(const std::string& why);
    // Lets the lock go; the next use opens the folder again, as a new run would.
    static void Release();
};

}  // namespace engine
