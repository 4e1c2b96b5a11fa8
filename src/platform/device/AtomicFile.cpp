/*
 * Writes a buffer to a file by way of a temporary sibling and a rename, and reads a file back as
 * bytes or a reason for having none. A write resolves links, fills and syncs the temporary,
 * renames it over the target and then syncs the folder. Unusable files can be renamed aside under
 * a time stamp, after which older copies are pruned. Helpers report failure through errno, so each
 * log line has to read it before a cleanup call can change it. The test hook and injected errors
 * are process-wide and last until they are reset.
 */
#include "platform/device/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/FileFaults.h"
#include "platform/device/WebStorage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::function<void(const fs::path&)>& BeforeRenameHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

int& InjectedReadError() {
    static int error = 0;
    return error;
}

int& InjectedMoveAsideError() {
    static int error = 0;
    return error;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

std::string LastError() {
    return ErrorText(errno);
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kAsideMark = ".corrupt-";

// One write may take fewer bytes than offered, so the view shrinks by what was taken: of 10 bytes
// with 6 accepted, the next call offers the last 4. Empty input succeeds without any call.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        if (FileFaults::Fail(FileFaults::Call::Write)) return false;
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // The signal arrived before a byte was taken, so the same view is offered again.
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes a rename itself durable: until the folder is synced, a power cut may undo it. A file system that
// cannot sync folders at all (EINVAL) is taken at its word; any other failure fails the write, which
// then counts as not durable. In the browser, durable means written back to IndexedDB.
bool SyncFolder(const fs::path& folder) {
    WebStorage::Persist();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool ok = AtomicFile::Sync(fd) || errno == EINVAL;
    // Closing the descriptor may overwrite errno, and Write logs it after this returns.
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

// A link is written through to the file it names, so the player's link stays a link.
fs::path WriteTarget(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself; status would follow it and never answer "symlink".
    // If the link cannot be resolved, for instance because it dangles, the path itself becomes the
    // target.
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    auto target = fs::canonical(path, ec);
    return ec ? path : target;
}

// The permission bits the new file gets: the old file's, or those of a newly created file.
mode_t ModeFor(const fs::path& target) {
    struct stat st {};
    // The mask drops the file type bits, so a regular file's 0100600 becomes 0600.
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    return AtomicFile::NewFileMode(0644);
}

// Writes the temporary file beside `target`; its path on success, empty (and a log line) on failure.
fs::path WriteTemporary(const fs::path& target, std::string_view bytes) {
    std::string pattern = (target.parent_path() / ("." + target.filename().string())).string();
    pattern += kTemporaryMark;
    pattern += "XXXXXX";
    // mkostemp overwrites the six X characters in place, so `pattern` holds the real name
    // afterwards. For "game_data.xml" that is ".game_data.xml.tmp-" and six characters, the shape
    // IsTemporaryName recognises. Staying in the target's folder matters because a rename cannot
    // cross file systems.
    const int fd = FileFaults::Fail(FileFaults::Call::Open) ? -1 : ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("cannot create a temporary file for " + target.string() + ": " + LastError());
        return {};
    }
    const fs::path temp = pattern;
    // The mode is set before any content goes in, and the sync comes last so that it covers both.
    // The chain stops at the first failure, which leaves that call's errno for the log line.
    bool ok = ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && AtomicFile::Sync(fd);
    if (!ok) Log::Error("cannot write " + temp.string() + ": " + LastError());
    // The close runs even after a failure, so the descriptor is not leaked. Its own error counts
    // too, since a file system may report a failed write only here; testing `ok` avoids a second
    // log line.
    if (::close(fd) != 0 && ok) {
        Log::Error("cannot close " + temp.string() + ": " + LastError());
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return {};
    }
    return temp;
}

// The fields have fixed width and run from year to second, as in "20240131T235959Z", so comparing
// stamps as text also compares them by time.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames without ever replacing what is at `to`; false with errno EEXIST when something is there.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two errors mean that the flag or the call is not supported, and lead to the check
    // below. Others, EEXIST among them, go back to the caller with errno intact.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // File systems without the flag: look first (one game per folder, so nobody races us here).
    struct stat st {};
    // lstat also finds a dangling link, which stat would report as a free name.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void PruneAside(const fs::path& path) {
    auto copies = AtomicFile::CopiesAside(path);
    while (copies.size() > static_cast<size_t>(AtomicFile::KeptAside)) {
        std::error_code ec;
        fs::remove(copies.front(), ec);
        if (ec)
            Log::Error("cannot remove the old copy " + copies.front().string() + ": " + ec.message());
        else
            Log::Debug("Removed the oldest copy of an unreadable file, " + copies.front().string());
        // The entry leaves the list even when its removal failed; otherwise the loop would try the
        // same copy forever. With five copies and KeptAside at 3, the two oldest are tried.
        copies.erase(copies.begin());
    }
}

FileRead Failed(FileRead::Status status, std::string problem) {
    FileRead read;
    read.status = status;
    read.problem = std::move(problem);
    return read;
}

// What errno from open or read means for the file: the system refusing it, or a file that is not one.
FileRead FromError(int error) {
    // ReadFile has already found an entry at the path, so ENOENT at this stage is put down to the
    // link's target and not to a missing file.
    if (error == ENOENT) return Failed(FileRead::Status::Damaged, "is a link to nothing");
    if (error == ELOOP) return Failed(FileRead::Status::Damaged, "is a loop of links");
    if (error == EISDIR) return Failed(FileRead::Status::Damaged, "is a folder");
    return Failed(FileRead::Status::Unreadable, ErrorText(error));
}

FileRead ReadOpen(int fd) {
    struct stat st {};
    // Checking the open descriptor, not the path, ensures that the file examined is the one read.
    // The caller keeps ownership of `fd` and closes it.
    if (::fstat(fd, &st) != 0) return FromError(errno);
    if (S_ISDIR(st.st_mode)) return Failed(FileRead::Status::Damaged, "is a folder");
    if (!S_ISREG(st.st_mode)) return Failed(FileRead::Status::Damaged, "is not a regular file");
    const std::string tooLarge = "is larger than " + std::to_string(AtomicFile::MaxReadSize >> 20) + " MiB";
    if (static_cast<uint64_t>(st.st_size) > AtomicFile::MaxReadSize)
        return Failed(FileRead::Status::Damaged, tooLarge);
    FileRead read;
    read.status = FileRead::Status::Ok;
    // The spare byte lets the end of the file show without growing the buffer: a 100-byte file
    // gets 101, the first read can fill 100 and the next returns 0. It also gives an empty file a
    // buffer that is not zero-sized.
    read.bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == read.bytes.size()) {
            // The file grew while being read; it may still fit.
            if (read.bytes.size() > AtomicFile::MaxReadSize)
                return Failed(FileRead::Status::Damaged, tooLarge);
            // Doubling stops at one byte over the limit. A buffer filled to that size proves the
            // file too large, while one of exactly MaxReadSize bytes still passes.
            read.bytes.resize(std::min(read.bytes.size() * 2, AtomicFile::MaxReadSize + 1));
        }
        const ssize_t n = ::read(fd, read.bytes.data() + filled, read.bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FromError(errno);
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    read.bytes.resize(filled);
    return read;
}

}  // namespace

bool AtomicFile::Write(const fs::path& path, std::string_view bytes) {
    const fs::path target = WriteTarget(path);
    const fs::path temp = WriteTemporary(target, bytes);
    if (temp.empty()) return false;
    if (auto& hook = BeforeRenameHook()) hook(temp);
    if (!AtomicFile::Rename(temp, target)) {
        // This must precede the unlink, which could replace the errno of the failed rename.
        Log::Error("cannot replace " + target.string() + ": " + LastError());
        ::unlink(temp.c_str());
        return false;
    }
    if (!SyncFolder(target.parent_path())) {
        Log::Error("cannot make the new " + target.string() + " durable: " + LastError());
        return false;
    }
    return true;
}

FileRead AtomicFile::ReadFile(const fs::path& path) {
    struct stat st {};
    // ENOTDIR means that a parent in the path is not a folder, so nothing can exist there either;
    // both cases give the default status, Missing.
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead{}
                                                   : Failed(FileRead::Status::Unreadable, LastError());
    if (const int injected = InjectedReadError()) return FromError(injected);
    if (const int injected = FileFaults::Fail(FileFaults::Call::Read, path)) return FromError(injected);
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. ReadOpen then refuses both by type.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return FromError(errno);
    FileRead read = ReadOpen(fd);
    ::close(fd);
    return read;
}

std::optional<std::string> AtomicFile::Read(const fs::path& path) {
    auto read = ReadFile(path);
    if (!read.ok()) return std::nullopt;
    // A member is not moved implicitly on return, so without std::move the bytes would be copied.
    return std::move(read.bytes);
}

std::vector<fs::path> AtomicFile::CopiesAside(const fs::path& path) {
    std::vector<fs::path> copies;
    const std::string prefix = path.filename().string() + std::string(kAsideMark);
    std::error_code ec;
    for (const auto& entry :
         fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec))
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    // The UTC stamp sorts by time; a second copy within one second carries "-2", "-3", ... after it.
    const auto order = [&prefix](const fs::path& copy) {
        // "20240131T235959Z-10" becomes the stamp and the number 10, and sorts after "-2", which
        // plain text order would reverse. Without a dash the number is 1.
        const std::string rest = copy.filename().string().substr(prefix.size());
        const size_t dash = rest.find('-');
        const int n = dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1);
        return std::pair(rest.substr(0, dash), n);
    };
    std::sort(copies.begin(), copies.end(),
              [&](const fs::path& a, const fs::path& b) { return order(a) < order(b); });
    return copies;
}

bool AtomicFile::MoveAside(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) Log::Error("cannot move aside " + path.string() + ": " + LastError());
        return false;
    }
    if (const int injected = InjectedMoveAsideError()) {
        Log::Error("cannot move aside " + path.string() + ": " + ErrorText(injected));
        return false;
    }
    const std::string stamp = UtcStamp();
    const std::string base = path.string() + std::string(kAsideMark) + stamp;
    // After the copies of this second, so a pruned name is never taken again for a newer copy.
    int first = 1;
    // If this second already has the bare stamp and "-2", `first` becomes 3. Gaps left by pruning
    // stay unused while a later number exists.
    for (const auto& copy : CopiesAside(path)) {
        const std::string name = copy.filename().string();
        const std::string rest = name.substr(path.filename().string().size() + kAsideMark.size());
        if (!rest.starts_with(stamp)) continue;
        const size_t dash = rest.find('-');
        first = std::max(first, (dash == std::string::npos ? 1 : std::atoi(rest.c_str() + dash + 1)) + 1);
    }
    for (int n = first; n < first + 1000; ++n) {
        const fs::path aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        if (RenameNoReplace(path, aside)) {
            // The rename has already happened, so a failed sync is logged but the move still
            // counts as done.
            if (!SyncFolder(path.parent_path()))
                Log::Error("cannot make the move of " + path.string() + " durable: " + LastError());
            Log::Debug("Moved unreadable file " + path.string() + " aside to " + aside.string());
            // Pruning follows the rename so that the new copy counts among those kept.
            PruneAside(path);
            return true;
        }
        // Only a taken name is worth another number; a different error would just repeat.
        if (errno != EEXIST) break;
    }
    Log::Error("cannot move aside " + path.string() + ": " + LastError());
    return false;
}

mode_t AtomicFile::NewFileMode(mode_t mode) {
#ifdef __EMSCRIPTEN__
    // Emscripten's umask answers 0777 at first, which would leave a new file unreadable; a page's files
    // have no other users to keep out anyway.
    return mode;
#else
    // umask can only be read by setting it, hence the second call to restore it. With a mask of
    // 027, 0644 becomes 0640.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mode & ~mask;
#endif
}

bool AtomicFile::Sync(int fd) {
    if (FileFaults::Fail(FileFaults::Call::Fsync)) return false;
    return ::fsync(fd) == 0;
}

bool AtomicFile::Rename(const fs::path& from, const fs::path& to) {
    if (FileFaults::Fail(FileFaults::Call::Rename)) return false;
    return WebStorage::ReplaceFile(from, to) == 0;
}

bool AtomicFile::Remove(const fs::path& path) {
    if (FileFaults::Fail(FileFaults::Call::Unlink)) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
    if (!name.starts_with('.')) return false;
    if (name.ends_with(".tmp")) return true;  // the fixed name of older versions
    const size_t mark = name.rfind(kTemporaryMark);
    // Exactly six characters must follow the last mark: ".a.tmp-x1Y2z3" matches, ".a.tmp-x1" does
    // not.
    return mark != std::string_view::npos && name.size() - mark == kTemporaryMark.size() + 6;
}

int AtomicFile::RemoveStaleTemporaries(const fs::path& folder, std::string_view of, bool ofPrefix) {
    int removed = 0;
    std::error_code ec;
    const std::string own = "." + std::string(of) + (ofPrefix ? "" : std::string(kTemporaryMark));
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name) || (!of.empty() && !name.starts_with(own))) continue;
        // The prefix alone is not enough: for "a", the name ".a.tmp-b.tmp-x1Y2z3" also starts with
        // ".a.tmp-" but belongs to a file called "a.tmp-b".
        if (!of.empty() && !ofPrefix && name.size() != own.size() + 6) continue;
        // is_regular_file follows links, so links need their own test to be left alone.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    if (removed > 0)
        Log::Debug("Removed " + std::to_string(removed) + " temporary file(s) an interrupted write left in " +
                   folder.string());
    return removed;
}

void AtomicFile::SetBeforeRenameHookForTests(std::function<void(const fs::path&)> hook) {
    BeforeRenameHook() = std::move(hook);
}

void AtomicFile::SetReadErrorForTests(int error) {
    InjectedReadError() = error;
}

void AtomicFile::SetMoveAsideErrorForTests(int error) {
    InjectedMoveAsideError() = error;
}

}  // namespace engine
