#pragma once
// WebStorage: in the browser the data folder lives in the page's memory and is kept in IndexedDB. The
// page loads it from there before the game starts; Persist asks the page to write it back (it does so
// at once, one write at a time, and again when the page is hidden). Elsewhere Persist does nothing.
//
//   engine::AtomicFile::Write(path, text);   // calls WebStorage::Persist once the file is in place
//
// ReplaceFile is rename() over an existing file, made safe for the browser's in-memory file system.

#include <filesystem>

namespace engine {

class WebStorage final {
public:
    static void Persist();
    // Renames `from` over `to` like std::rename; 0 on success, else -1 with errno set.
    static int ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
