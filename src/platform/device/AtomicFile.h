#pragma once
// Whole-file reads and crash-safe whole-file writes for everything the game persists.
//
//   engine::AtomicFile::Write(path, text);            // old file or new file, never a torn one
//   auto read = engine::AtomicFile::ReadFile(path);   // bytes, or why there are none
//
// A write goes to a fresh temporary file (mkstemp) in the same folder, is flushed to the disk, and is
// then renamed over the old file, so a crash or power cut at any moment leaves either the old or the new
// content. The new file keeps the old one's permission bits, and a file that is a symbolic link is
// written through to the file it points to (the link stays). Reads refuse anything but a regular file
// and anything larger than MaxReadSize, so a link to a device or a huge file cannot stall or exhaust the
// game.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileRead {
    enum class Status {
        Ok,          // `bytes` holds the whole file
        Missing,     // no file (and no link) at the path
        Damaged,     // not something the game wrote: not a regular file, a dangling link, too large
        Unreadable,  // there, but the system refused it (permission, input/output error): keep it as it is
    };
    Status status = Status::Missing;
    std::string bytes;
    std::string problem;  // what is wrong, for a log line: "is a folder", "Permission denied", ...

    bool ok() const { return status == Status::Ok; }
};

class AtomicFile final {
public:
    static constexpr size_t MaxReadSize = size_t{4} << 20;  // 4 MiB: far beyond any save

    // Replaces the file's content with `bytes`, durably (the file and the folder's entry synced). False
    // (and an error log line) when it could not: the old file is then untouched, or, when only the sync
    // of the folder failed, replaced but not yet certain to survive a power cut.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    static FileRead ReadFile(const std::filesystem::path& path);
    // The file's bytes; nullopt when ReadFile gives anything but Ok (authored data, command input).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // Renames a damaged file to "<name>.corrupt-<UTC time>" beside it, never over an older copy, and
    // logs the move; only the newest KeptAside copies of a file are kept, older ones are removed (and
    // logged). A link is moved as a link. False when there was nothing to move or the rename failed:
    // the caller must then not write over the file.
    static bool MoveAside(const std::filesystem::path& path);
    static constexpr int KeptAside = 3;
    // The copies MoveAside has kept of this file, oldest first.
    static std::vector<std::filesystem::path> CopiesAside(const std::filesystem::path& path);

    // The system calls behind a write, through FileFaults: fsync, rename over, unlink (a missing file
    // counts as removed). False with errno set when the call failed.
    static bool Sync(int fd);
    // `mode` less the process's umask: the bits a newly created file gets.
    static mode_t NewFileMode(mode_t mode);
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool Remove(const std::filesystem::path& path);

    // Removes temporary files that a killed write left in `folder`; with `of`, only those of that one
    // file (or, with `ofPrefix`, of the files whose names start so). Only safe while no other process
    // writes them (the data folder's lock is held).
    static int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view of = {},
                                      bool ofPrefix = false);
    // Whether a file name is one of Write's temporary files.
    static bool IsTemporaryName(std::string_view name);

    // Tests only: called with the temporary file's path after it is written and synced, just before the
    // rename. A hook that throws simulates a crash at that moment. Empty to remove.
    static void SetBeforeRenameHookForTests(std::function<void(const std::filesystem::path&)> hook);
    // Tests only: the next reads fail as the system would with this errno (EACCES, EIO); 0 to stop.
    static void SetReadErrorForTests(int error);
    // Tests only: MoveAside fails as the system would with this errno (EROFS, EACCES); 0 to stop.
    static void SetMoveAsideErrorForTests(int error);
};

}  // namespace engine
