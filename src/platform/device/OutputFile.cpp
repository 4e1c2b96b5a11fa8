/*
 * Write and Open both ask Refusal first, then make a temporary beside the target and rename it
 * into place. Write fills and syncs the temporary before the rename, so the target goes from old
 * content to new in one step. Open renames the empty file at once and hands back a stream on it.
 * Failures travel up through errno, which ErrorText turns into the text of the caller's error
 * string.
 */
#include "platform/device/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>
#include <utility>

#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/FileFaults.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Identity = std::pair<dev_t, ino_t>;

// The game's own files in the folders, as their links lead (a save kept elsewhere and linked in is that
// other file). A log or a picture the player keeps there is theirs to write over.
std::set<Identity> FilesOf(const std::vector<fs::path>& folders, std::string_view product) {
    std::set<Identity> files;
    for (const auto& folder : folders) {
        // With an error code, a folder that is missing or cannot be opened gives an empty range
        // instead of an exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            if (!DataFolder::IsOwnName(name) || (!product.empty() && name == product)) continue;
            struct stat st {};
            if (::stat(entry.path().c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
                files.emplace(st.st_dev, st.st_ino);
        }
    }
    return files;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // An error, such as a folder that does not exist, counts as not the same.
    return fs::equivalent(a, b, ec);
}

std::string ErrorText() {
    return std::strerror(errno);
}

// A new file beside `path` under a temporary name of its own, with `mode`; -1 (and `error`) if not.
int CreateTemporary(const fs::path& path, mode_t mode, std::string& temp, std::string& error) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // Done before the new temporary exists, so the cleanup cannot take it.
    AtomicFile::RemoveStaleTemporaries(folder, path.filename().string());
    temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    // Fail sets errno as the real call would, so the message below is right for an injected fault
    // too.
    const int fd = FileFaults::Fail(FileFaults::Call::Open) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a file in " + folder.string() + ": " + ErrorText();
        return -1;
    }
    // mkostemp creates the file with mode 0600, so a usual output has to be widened here; Private
    // skips NewFileMode and is set exactly.
    if (::fchmod(fd, mode == OutputFile::Private ? mode : AtomicFile::NewFileMode(mode)) != 0) {
        error = "cannot set the permissions of " + temp + ": " + ErrorText();
        ::close(fd);
        ::unlink(temp.c_str());
        return -1;
    }
    return fd;
}

// Puts the temporary in place under its final name and makes that durable.
bool PutInPlace(const std::string& temp, const fs::path& path, std::string& error) {
    if (!AtomicFile::Rename(temp, path)) {
        error = "cannot write " + path.string() + ": " + ErrorText();
        ::unlink(temp.c_str());
        return false;
    }
    // The new name is an entry of the folder, which the file's own sync does not cover, so the
    // folder is synced as well.
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        AtomicFile::Sync(fd);
        ::close(fd);
    }
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        if (FileFaults::Fail(FileFaults::Call::Write)) return false;
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // Interrupted before anything was written: the same bytes are tried again, and the retry
        // counts as another Write call for FileFaults.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write may take fewer bytes than asked: if 4 of 10 went out, the next round starts at
        // the fifth.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string OutputFile::Refusal(const fs::path& path, const std::vector<fs::path>& alsoKnown,
                                std::string_view product) {
    auto folders = DataFolder::Known();
    folders.insert(folders.end(), alsoKnown.begin(), alsoKnown.end());
    const std::string refused = path.string() + " is one of the files the game keeps saves in";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
        FilesOf(folders, product).contains({st.st_dev, st.st_ino}))
        return refused;
    // Not there yet, or not one of them yet: its name in a data folder may still be one the game takes.
    const fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string name = path.filename().string();
    // Comes after the inode check, so a product name that is a link to another save in these
    // folders is still refused.
    if (!product.empty() && name == product) return {};
    for (const auto& folder : folders)
        if (DataFolder::IsOwnName(name) && SameFolder(parent, folder)) return refused;
    return {};
}

bool OutputFile::Write(const fs::path& path, std::string_view bytes, std::string& error, mode_t mode,
                       const std::vector<fs::path>& alsoKnown, std::string_view product) {
    // The assignment also clears any old text in error when the path is allowed.
    if (error = Refusal(path, alsoKnown, product); !error.empty()) return false;
    std::string temp;
    const int fd = CreateTemporary(path, mode, temp, error);
    if (fd < 0) return false;
    // Synced before the rename, so that after a power cut the final name does not stand for
    // content that had not reached the disk.
    bool ok = WriteAll(fd, bytes) && AtomicFile::Sync(fd);
    if (!ok) error = "cannot write " + path.string() + ": " + ErrorText();
    // close can report a late write error; testing ok keeps the message of an earlier failure.
    if (::close(fd) != 0 && ok) {
        error = "cannot write " + path.string() + ": " + ErrorText();
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return PutInPlace(temp, path, error);
}

std::FILE* OutputFile::Open(const fs::path& path, std::string& error,
                            const std::vector<fs::path>& alsoKnown) {
    if (error = Refusal(path, alsoKnown); !error.empty()) return nullptr;
    std::string temp;
    const int fd = CreateTemporary(path, Usual, temp, error);
    if (fd < 0) return nullptr;
    // The descriptor follows the file, not its name, so it stays good after the rename. On failure
    // PutInPlace has unlinked the temporary, but closing the descriptor is left to this function.
    if (!PutInPlace(temp, path, error)) {
        ::close(fd);
        return nullptr;
    }
    // On success the stream owns the descriptor, and the caller's fclose closes both.
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) {
        error = "cannot write " + path.string() + ": " + ErrorText();
        ::close(fd);
    }
    return file;
}

}  // namespace engine
