/*
 * Collects the files staged while a batch is open and writes them so that a stop midway can be
 * finished later. The outermost batch commits: it saves all contents in one journal, then writes
 * each file, then removes the journal. A stop before the journal is in place leaves the files
 * untouched; after that, Recover writes the entries again, which does no harm because each holds a
 * file's full contents. Nested batches share one process-wide list and depth, and leave the
 * writing to the outermost.
 */
#include "platform/device/WriteBatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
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

void RemoveJournal(const fs::path& journal) {
    if (::unlink(journal.c_str()) != 0) return;
    WebStorage::Persist();
    // Syncing the folder makes the removal itself last, so that the journal does not reappear
    // after a power loss.
    const int fd = ::open(journal.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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
    // A nested batch returns true without writing anything; that says nothing yet about whether
    // the files reach the disk.
    if (!outermost || committed) return true;
    // Set before the writing starts, so the destructor does not try again after a failed commit.
    committed = true;
    auto files = std::exchange(Current().files, {});
    if (files.empty()) return true;
    // One file needs no journal, as its atomic write already leaves either the old or the new
    // contents.
    if (files.size() == 1) {
        if (AtomicFile::Write(files[0].first, files[0].second)) return true;
        SaveHealth::Report("cannot save " + files[0].first.string());
        return false;
    }
    // Every store keeps its file in the data folder; a batch spanning folders would need one journal
    // per folder, which nothing asks for.
    const fs::path folder = files[0].first.parent_path();
    std::vector<Entry> entries;
    for (auto& [path, bytes] : files) {
        if (path.parent_path() != folder) {
            Log::Error("a write batch spans two folders: " + folder.string() + ", " +
                       path.parent_path().string());
            return false;
        }
        entries.push_back({path.filename().string(), std::move(bytes)});
    }
    const fs::path journal = folder / JournalName;
    if (!AtomicFile::Write(journal, JournalText(entries))) {
        SaveHealth::Report("cannot save in " + folder.string());
        return false;
    }
    // Whatever happens to the files now, the journal has them; a file that could not be written is
    // reported, and the journal goes so that it never brings back these contents over later ones.
    const bool ok = WriteAll(folder, entries);
    RemoveJournal(journal);
    return ok;
}

bool WriteBatch::Recover(const fs::path& folder) {
    const fs::path journal = folder / JournalName;
    const auto read = AtomicFile::ReadFile(journal);
    // No journal is the normal case: no batch was interrupted.
    if (read.status == FileRead::Status::Missing) return true;
    std::vector<Entry> entries;
    if (!read.ok() || !ParseJournal(read.bytes, entries)) {
        Log::Error("the unfinished write batch " + journal.string() + " cannot be read" +
                   (read.problem.empty() ? "" : " (" + read.problem + ")") + "; keeping it aside");
        // True here means only that the journal is out of the way; none of its entries were
        // written.
        return AtomicFile::MoveAside(journal);
    }
    Log::Debug("Finishing the write batch a stop interrupted: " + std::to_string(entries.size()) +
               " file(s) in " + folder.string());
    // A file that cannot be written keeps the journal, which the next start tries again.
    const bool ok = WriteAll(folder, entries);
    if (ok) RemoveJournal(journal);
    return ok;
}

}  // namespace engine
