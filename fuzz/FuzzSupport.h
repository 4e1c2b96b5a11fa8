#pragma once
// What the fuzz targets share: a scratch folder for the readers that only take a file, and a check that
// stops the run, so a broken promise of a reader is reported by libFuzzer like a crash, with its input.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace tumbleton {

namespace fuzz {

// A fresh folder under the temporary directory ($TMPDIR, which scripts/fuzz points into the build
// folder), removed when the process ends. The engine's data and asset folders are pointed at it by the
// targets, so no input ever reaches the machine's real saves or the source tree.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumbleton-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file the reader moved aside, or a file left by the previous input, must not be seen by the next one.
inline void RemoveFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// Forgets the log lines of one input when it is done. Lines kept from input to input would leave each
// run with more allocations than it freed, and libFuzzer then looks for leaks after every input.
struct LogOfOneInput {
    LogOfOneInput() = default;
    LogOfOneInput(const LogOfOneInput&) = delete;
    LogOfOneInput& operator=(const LogOfOneInput&) = delete;
    ~LogOfOneInput() { engine::Log::Clear(); }
};

[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool held, const char* what) {
    if (!held) Broken(what);
}

}  // namespace fuzz

}  // namespace tumbleton
