#include "platform/device/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::function<void(const std::filesystem::path&)>& BeforeRenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

std::string LastError() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The temporary file: hidden, beside the target so the rename stays within one file system.
std::filesystem::path TemporaryPath(const std::filesystem::path& path) {
    return path.parent_path() / ("." + path.filename().string() + ".tmp");
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail the write.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteTemporary(const std::filesystem::path& temp, std::string_view bytes) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot create " + temp.string() + ": " + LastError());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) Log::Error("cannot write " + temp.string() + ": " + LastError());
    if (::close(fd) != 0 && ok) {
        Log::Error("cannot close " + temp.string() + ": " + LastError());
        ok = false;
    }
    return ok;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    const auto temp = TemporaryPath(path);
    if (!WriteTemporary(temp, bytes)) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    if (auto& hook = BeforeRenameHook()) hook(temp);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace " + path.string() + ": " + LastError());
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::filesystem::path AtomicFile::CorruptPath(const std::filesystem::path& path) {
    auto aside = path;
    aside += ".corrupt";
    return aside;
}

bool AtomicFile::MoveAside(const std::filesystem::path& path) {
    const auto aside = CorruptPath(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Log::Error("cannot move aside " + path.string() + ": " + ec.message());
        return false;
    }
    Log::Debug("Moved unreadable file " + path.string() + " aside to " + aside.string());
    return true;
}

void AtomicFile::SetBeforeRenameHookForTests(std::function<void(const std::filesystem::path&)> hook) {
    BeforeRenameHook() = std::move(hook);
}

}  // namespace engine
