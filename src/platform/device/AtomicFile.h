#pragma once
// Whole-file reads and crash-safe whole-file writes for everything the game persists.
//
//   engine::AtomicFile::Write(path, text);            // old file or new file, never a torn one
//   if (auto text = engine::AtomicFile::Read(path)) ...
//
// A write goes to a temporary file in the same folder, is flushed to the disk, and is then renamed over
// the old file, so a crash or power cut at any moment leaves either the old or the new content.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile final {
public:
    // Replaces the file's content with `bytes`. False (and an error log line) when it could not; the old
    // file is then untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // The file's bytes; nullopt when it does not exist or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Renames an unreadable file to "<name>.corrupt" beside it (replacing an older one) so nothing
    // overwrites it, and logs the move. False when there was nothing to move or the rename failed.
    static bool MoveAside(const std::filesystem::path& path);
    // The name MoveAside gives the file.
    static std::filesystem::path CorruptPath(const std::filesystem::path& path);

    // Tests only: called with the temporary file's path after it is written and synced, just before the
    // rename. A hook that throws simulates a crash at that moment. Empty to remove.
    static void SetBeforeRenameHookForTests(std::function<void(const std::filesystem::path&)> hook);
};

}  // namespace engine
