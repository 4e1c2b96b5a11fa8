#include "harness/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/device/DataFolder.h"

namespace tumbleton {

namespace harness {

TempFolder::TempFolder(const std::filesystem::path& existing) {
    if (existing.empty()) {
        // A count of its own in the name: the web build's mkdtemp draws its letters from a millisecond
        // clock, so two folders made within one millisecond would otherwise get the same name.
        static int made = 0;
        const std::string name = "tumbleton-test-" + std::to_string(++made) + "-XXXXXX";
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: cannot make " + pattern);
        path_ = pattern;
        owned_ = true;
    } else {
        path_ = existing;
    }
    engine::DataFolder::Set(path_);
}

TempFolder::~TempFolder() {
    if (!owned_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace harness

}  // namespace tumbleton
