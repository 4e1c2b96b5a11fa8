#pragma once
// A folder of the test's own in the system's temporary directory, made as the engine's data folder and
// removed afterwards, so nothing a test writes reaches the machine's real saves. TestCore holds one;
// a test that needs a second (a file to import, a place for pictures) makes its own.
//
//   harness::TempFolder folder;                  // the data folder from now on
//   folder.Write("game_data.xml", "{\"x\":1}");
//   EXPECT_TRUE(folder.Exists("settings.txt"));

#include <filesystem>
#include <string>
#include <string_view>

namespace tumbleton {

namespace harness {

class TempFolder final {
public:
    // A fresh, empty folder made the data folder; or, when `existing` is given, that folder, made the
    // data folder and left in place afterwards (the folder of a restarted app).
    explicit TempFolder(const std::filesystem::path& existing = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(std::string_view name) const { return path_ / name; }
    bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }
    // The file's bytes; "" when it is missing.
    std::string Read(std::string_view name) const;
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

}  // namespace harness

}  // namespace tumbleton
