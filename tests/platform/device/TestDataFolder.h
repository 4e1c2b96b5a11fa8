#pragma once
// A fresh data folder in the system's temporary directory for one test, removed afterwards. Makes the
// engine's data folder point at it, so nothing a test writes reaches the machine's real saves.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/DataFolder.h"

class TestDataFolder final {
public:
    TestDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumbleton-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
        engine::DataFolder::Set(path);
    }
    ~TestDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path File(std::string_view name) const { return path / name; }
    bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }

    std::string Read(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void Write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::filesystem::path path;
};
