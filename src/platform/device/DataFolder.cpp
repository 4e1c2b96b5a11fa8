#include "platform/device/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/WriteBatch.h"

namespace engine {
namespace {

struct State {
    std::optional<std::filesystem::path> folder;
    bool opened = false;  // created and locked (or tried to)
    int lockFd = -1;
    bool writable = false;
};

State& Current() {
    static State state;
    return state;
}

void LetGo(State& state) {
    if (state.lockFd >= 0) ::close(state.lockFd);  // closing the descriptor lets the lock go
    WriteBatch::Forget();
    state.lockFd = -1;
    state.opened = false;
    state.writable = false;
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

// Where SDL_GetPrefPath("Tessel", "Tumbleton") puts the folder, worked out without making it.
std::filesystem::path DefaultLocation() {
#ifdef __EMSCRIPTEN__
    return "/libsdl/Tessel/Tumbleton/";
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "Tessel" / "Tumbleton";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "Tessel" / "Tumbleton";
    return {};
#endif
}

// Removes the temporary files a killed write left beside the file a link of the folder names (a save
// kept elsewhere and linked in): only that file's own temporaries, for that folder is not the game's.
void CleanLinkedTargets(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_symlink(ec)) continue;
        const auto target = std::filesystem::canonical(entry.path(), ec);
        if (ec || target.parent_path() == std::filesystem::canonical(folder, ec)) continue;
        AtomicFile::RemoveStaleTemporaries(target.parent_path(), target.filename().string());
    }
}

// The lock's descriptor, or -1 after reporting why this run may not write.
int Lock(const std::filesystem::path& folder) {
    const auto file = folder / DataFolder::LockFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        SaveHealth::Report("cannot write in the data folder " + folder.string() + ": " +
                           std::strerror(errno));
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            SaveHealth::Report("another Tumbleton is already using the data folder " + folder.string() +
                                   "; this one will not save",
                               SaveHealth::Reason::InUse);
        else
            SaveHealth::Report("cannot lock the data folder " + folder.string() + ": " +
                               std::strerror(error));
        return -1;
    }
    return fd;
}

// Makes the folder and any missing folder above it, for this user only: saves are nobody else's to read.
bool MakeFolder(const std::filesystem::path& folder, std::error_code& ec) {
    if (std::filesystem::is_directory(folder, ec)) return true;
    const auto parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !MakeFolder(parent, ec)) return false;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    ec.clear();
    return std::filesystem::is_directory(folder, ec);
}

// The profile is one unit: a file of it that the system will not let us read leaves the whole of it
// unwritten this run, or a round would be kept in one file and lost in the other.
void ProbeProfile(State& state) {
    for (const auto name : DataFolder::ProfileFiles) {
        const auto file = *state.folder / name;
        const auto read = WriteBatch::ReadFile(file);
        if (read.status != FileRead::Status::Unreadable) continue;
        DataFolder::Freeze("cannot read " + file.string() + ": " + read.problem);
        return;
    }
}

void Open(State& state) {
    state.opened = true;
    const auto& folder = *state.folder;
    std::error_code ec;
    if (!MakeFolder(folder, ec)) {
        SaveHealth::Report("cannot create the data folder " + folder.string() + ": " +
                           (ec ? ec.message() : std::string("a file is in its place")));
        return;
    }
    state.lockFd = Lock(folder);
    if (state.lockFd < 0) return;
    AtomicFile::RemoveStaleTemporaries(folder);
    CleanLinkedTargets(folder);
    if (!WriteBatch::Recover(folder)) return;
    state.writable = true;
    ProbeProfile(state);
}

}  // namespace

std::filesystem::path DataFolder::Location() {
    auto& state = Current();
    if (!state.folder) state.folder = DefaultFolder();
    return *state.folder;
}

std::filesystem::path DataFolder::Path() {
    auto& state = Current();
    Location();
    if (!state.opened) Open(state);
    return *state.folder;
}

void DataFolder::Set(const std::filesystem::path& folder) {
    auto& state = Current();
    std::error_code ec;
    if (state.folder == folder && state.opened && std::filesystem::is_directory(folder, ec))
        return;  // the same folder keeps its lock
    LetGo(state);
    state.folder = folder;
    Open(state);
}

void DataFolder::Release() {
    LetGo(Current());
}

static_assert(DataFolder::OwnFiles[3] == WriteBatch::JournalName &&
                  DataFolder::OwnFiles[4] == DataFolder::LockFileName,
              "files the game keeps");

std::vector<std::filesystem::path> DataFolder::Known() {
    std::vector<std::filesystem::path> folders;
    if (const auto& chosen = Current().folder) folders.push_back(*chosen);
    if (auto fallback = DefaultLocation(); !fallback.empty()) folders.push_back(std::move(fallback));
    return folders;
}

bool DataFolder::IsOwnName(std::string_view name) {
    for (const auto own : OwnFiles)
        if (name == own || name.starts_with(std::string(own) + ".corrupt")) return true;
    for (const auto& pattern : OwnPatterns)
        if (pattern.Matches(name)) return true;
    return AtomicFile::IsTemporaryName(name);
}

void DataFolder::Freeze(const std::string& why) {
    auto& state = Current();
    const bool was = state.writable;
    state.writable = false;
    if (was) Log::Error("the profile is kept as it is this run: " + why);
    SaveHealth::Report(why, SaveHealth::Reason::CannotRead);
}

bool DataFolder::Writable() {
    auto& state = Current();
    Path();
    return state.writable;
}

}  // namespace engine
