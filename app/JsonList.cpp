#include "JsonList.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace tumbleton {

namespace {

// An unlinked file in the temporary folder ($TMPDIR, else /tmp): it goes with the process however the
// run ends. -1 when none can be made (a TMPDIR that names no folder is not second-guessed).
int TemporaryFile() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return -1;
    const std::string name = (folder / "tumbleton-json-XXXXXX").string();
    std::vector<char> path(name.begin(), name.end());
    path.push_back('\0');
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(path.data());
    return fd;
}

}  // namespace

JsonList::JsonList(JsonList&& other) noexcept
    : memory_(std::move(other.memory_)),
      fd_(std::exchange(other.fd_, -1)),
      noFile_(other.noFile_),
      fileBytes_(std::exchange(other.fileBytes_, 0)),
      count_(std::exchange(other.count_, 0)) {
    other.memory_.clear();
}

JsonList& JsonList::operator=(JsonList&& other) noexcept {
    if (this == &other) return *this;
    if (fd_ >= 0) ::close(fd_);
    memory_ = std::move(other.memory_);
    other.memory_.clear();
    fd_ = std::exchange(other.fd_, -1);
    noFile_ = other.noFile_;
    fileBytes_ = std::exchange(other.fileBytes_, 0);
    count_ = std::exchange(other.count_, 0);
    return *this;
}

JsonList::~JsonList() {
    if (fd_ >= 0) ::close(fd_);
}

void JsonList::Add(std::string_view json) {
    if (count_ > 0) memory_ += ',';
    memory_ += json;
    ++count_;
    if (memory_.size() >= SpillBytes) Spill();
}

void JsonList::Add(int64_t number) {
    Add(std::to_string(number));
}

// Moves the text in memory to the end of the file. What a failing write has put there stays there (the
// file's part is always a prefix of the list's text); the rest stays in memory for good.
void JsonList::Spill() {
#ifdef __EMSCRIPTEN__
    noFile_ = true;  // the browser's files are in memory too
#endif
    if (noFile_) return;
    if (fd_ < 0 && (fd_ = TemporaryFile()) < 0) {
        noFile_ = true;
        return;
    }
    size_t written = 0;
    while (written < memory_.size()) {
        const ssize_t n = ::write(fd_, memory_.data() + written, memory_.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            noFile_ = true;
            break;
        }
        written += static_cast<size_t>(n);
    }
    fileBytes_ += written;
    memory_.erase(0, written);
}

bool JsonList::WriteTo(std::ostream& out) const {
    out << '[';
    char chunk[16 * 1024];
    for (size_t at = 0; at < fileBytes_;) {
        const ssize_t n =
            ::pread(fd_, chunk, std::min(sizeof chunk, fileBytes_ - at), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            out.setstate(std::ios::badbit);
            return false;
        }
        out.write(chunk, n);
        at += static_cast<size_t>(n);
    }
    out << memory_ << ']';
    return static_cast<bool>(out);
}

std::string JsonList::ToJson() const {
    std::ostringstream out;
    WriteTo(out);
    return out.str();
}

}  // namespace tumbleton
