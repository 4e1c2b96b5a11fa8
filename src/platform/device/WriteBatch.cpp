#include "platform/device/WriteBatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Checksum.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/WebStorage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "tumbleton write batch 1\n";
constexpr std::string_view kEnd = "end ";

struct Staged {
    int depth = 0;
    std::vector<std::pair<fs::path, std::string>> files;  // in the order first staged
};

Staged& Current() {
    static Staged staged;
    return staged;
}

// A file name the journal may name: one file of its own folder.
bool IsPlainName(std::string_view name) {
    // Keeps folder / name inside the folder: no separators, no "." or "..", and no null byte that
    // would cut the path short in a system call.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Reads "<text>\n" from the front of `text`.
std::optional<std::string_view> Line(std::string_view& text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const auto line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

std::optional<size_t> Number(std::string_view text) {
    size_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The batch that could not be made durable in this run: the newest contents of its files, all of them,
// kept until a later write (or the next start, from the journal) gets every one of them to the disk.
struct Held {
    fs::path folder;
    std::vector<WriteBatch::Entry> entries;
    bool journalOnDisk = false;  // a journal may be on the disk (not certainly removed)
};

std::optional<Held>& HeldBatch() {
    static std::optional<Held> held;
    return held;
}

// Removed for good: the unlink and the folder's sync. A journal that may come back after a power cut is
// not removed, for it would bring back its contents over later ones.
bool RemoveJournal(const fs::path& journal) {
    if (!AtomicFile::Remove(journal)) {
        Log::Error("cannot remove " + journal.string() + ": " + std::strerror(errno));
        return false;
    }
    WebStorage::Persist();
    const int fd = ::open(journal.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool ok = AtomicFile::Sync(fd) || errno == EINVAL;
    if (!ok)
        Log::Error("cannot make the removal of " + journal.string() + " durable: " + std::strerror(errno));
    ::close(fd);
    return ok;
}

bool WriteAll(const fs::path& folder, const std::vector<WriteBatch::Entry>& entries) {
    bool ok = true;
    for (const auto& entry : entries) {
        // A failure does not stop the loop; the remaining files are still written.
        if (AtomicFile::Write(folder / entry.name, entry.bytes)) continue;
        SaveHealth::Report("cannot save " + (folder / entry.name).string());
        ok = false;
    }
    return ok;
}

// Gets `entries` to the disk as one step. Until every file (and the journal's removal) is durable, the
// batch is held: in memory for the later writes of this run, on the disk as the journal for the next
// start. A later write merges into the held batch, so it finishes that one first.
bool Finish(const fs::path& folder, std::vector<WriteBatch::Entry> entries) {
    auto& held = HeldBatch();
    const bool journalMayBeThere = held && held->journalOnDisk;
    if (entries.size() == 1 && !journalMayBeThere) {
        if (AtomicFile::Write(folder / entries[0].name, entries[0].bytes)) {
            held.reset();
            return true;
        }
        held = Held{folder, std::move(entries), false};
        SaveHealth::Report("cannot save " + (folder / held->entries[0].name).string());
        return false;
    }
    const fs::path journal = folder / WriteBatch::JournalName;
    if (!AtomicFile::Write(journal, WriteBatch::JournalText(entries))) {
        // The files are as they were. A journal may still be there (one from before, or this one when
        // only the folder's sync failed), so the next write writes a journal again whatever it holds.
        held = Held{folder, std::move(entries), true};
        SaveHealth::Report("cannot save in " + folder.string());
        return false;
    }
    held = Held{folder, entries, true};
    // A file that cannot be written keeps the journal: the next write of this run, or the next start,
    // writes them all again.
    if (!WriteAll(folder, entries)) return false;
    if (!RemoveJournal(journal)) {
        SaveHealth::Report("cannot finish the save in " + folder.string());
        return false;
    }
    held.reset();
    return true;
}

}  // namespace

std::string WriteBatch::JournalText(const std::vector<Entry>& entries) {
    std::string text(kHeader);
    text += std::to_string(entries.size()) + "\n";
    for (const auto& entry : entries) {
        text += entry.name + "\n" + std::to_string(entry.bytes.size()) + "\n";
        text += entry.bytes;
        text += "\n";
    }
    text += std::string(kEnd) + ChecksumHex(text) + "\n";
    return text;
}

bool WriteBatch::ParseJournal(std::string_view text, std::vector<Entry>& entries) {
    entries.clear();
    // Searched from the back, since a file's contents may also contain the end mark. On a false
    // return the entries may be partly filled and must not be used.
    const size_t end = text.rfind(kEnd);
    if (!text.starts_with(kHeader) || end == std::string_view::npos) return false;
    if (text.substr(end) != std::string(kEnd) + ChecksumHex(text.substr(0, end)) + "\n") return false;
    std::string_view body = text.substr(kHeader.size(), end - kHeader.size());
    const auto countLine = Line(body);
    const auto count = countLine ? Number(*countLine) : std::nullopt;
    if (!count) return false;
    for (size_t i = 0; i < *count; ++i) {
        const auto name = Line(body);
        const auto sizeLine = name ? Line(body) : std::nullopt;
        const auto size = sizeLine ? Number(*sizeLine) : std::nullopt;
        if (!size || !IsPlainName(*name) || body.size() < *size + 1 || body[*size] != '\n') return false;
        entries.push_back({std::string(*name), std::string(body.substr(0, *size))});
        body.remove_prefix(*size + 1);
    }
    // Bytes left over mean the count does not match the entries.
    return body.empty();
}

WriteBatch::WriteBatch() {
    // The old depth is what counts: the first batch sees 0 and becomes outermost, one opened
    // inside it sees 1.
    outermost = Current().depth++ == 0;
}

WriteBatch::~WriteBatch() {
    if (outermost && !committed) Commit();
    --Current().depth;
}

bool WriteBatch::IsOpen() {
    return Current().depth > 0;
}

void WriteBatch::Stage(const fs::path& path, std::string bytes) {
    auto& files = Current().files;
    // Staging a path again replaces its contents but keeps its place, so only the last version is
    // written.
    for (auto& [staged, text] : files)
        if (staged == path) {
            text = std::move(bytes);
            return;
        }
    files.emplace_back(path, std::move(bytes));
}

bool WriteBatch::Commit() {
    if (!outermost || committed) return true;
    committed = true;
    auto files = std::exchange(Current().files, {});
    if (files.empty()) return true;
    // Every store keeps its file in the data folder; a batch spanning folders would need one journal
    // per folder, which nothing asks for.
    const fs::path folder = files[0].first.parent_path();
    auto& held = HeldBatch();
    std::vector<Entry> entries;
    if (held && held->folder == folder) entries = held->entries;
    for (auto& [path, bytes] : files) {
        if (path.parent_path() != folder) {
            Log::Error("a write batch spans two folders: " + folder.string() + ", " +
                       path.parent_path().string());
            return false;
        }
        const std::string name = path.filename().string();
        auto same =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
        if (same != entries.end())
            same->bytes = std::move(bytes);
        else
            entries.push_back({name, std::move(bytes)});
    }
    return Finish(folder, std::move(entries));
}

bool WriteBatch::Write(const fs::path& path, std::string bytes) {
    if (IsOpen()) {
        Stage(path, std::move(bytes));
        return true;
    }
    WriteBatch batch;
    Stage(path, std::move(bytes));
    return batch.Commit();
}

bool WriteBatch::Unfinished() {
    return HeldBatch().has_value();
}

FileRead WriteBatch::ReadFile(const fs::path& path) {
    if (const auto& held = HeldBatch(); held && held->folder == path.parent_path())
        for (const auto& entry : held->entries)
            if (entry.name == path.filename().string()) {
                FileRead read;
                read.status = FileRead::Status::Ok;
                read.bytes = entry.bytes;
                return read;
            }
    return AtomicFile::ReadFile(path);
}

void WriteBatch::Forget() {
    HeldBatch().reset();
    Current().files.clear();
}

bool WriteBatch::Recover(const fs::path& folder) {
    const fs::path journal = folder / JournalName;
    const auto read = AtomicFile::ReadFile(journal);
    if (read.status == FileRead::Status::Missing) return true;
    std::vector<Entry> entries;
    if (!read.ok() || !ParseJournal(read.bytes, entries)) {
        Log::Error("the unfinished write batch " + journal.string() + " cannot be read" +
                   (read.problem.empty() ? "" : " (" + read.problem + ")") + "; keeping it aside");
        if (AtomicFile::MoveAside(journal)) return true;
        // Later writes would be undone by the journal at the next start.
        SaveHealth::Report("cannot finish the interrupted save in " + folder.string());
        return false;
    }
    Log::Debug("Finishing the write batch a stop interrupted: " + std::to_string(entries.size()) +
               " file(s) in " + folder.string());
    // What cannot be written now is held: the stores read the journal's contents, and the next write of
    // the run tries again.
    HeldBatch() = Held{folder, entries, true};
    if (Finish(folder, std::move(entries))) return true;
    SaveHealth::Report("cannot finish the interrupted save in " + folder.string());
    return true;
}
}  // namespace engine
