// Whole-file writes that never leave a torn file behind, reads that refuse what is not a save, and
// damaged files kept aside under names of their own.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "harness/TempFolder.h"
#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"

using namespace tumbleton;

namespace {

using engine::AtomicFile;
using engine::FileRead;
namespace fs = std::filesystem;

struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("crash before rename") {}
};

mode_t Mode(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

class AtomicFileTest : public ::testing::Test {
protected:
    // The folder's files, the data folder's lock aside.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename() != engine::DataFolder::LockFileName)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    harness::TestCore core;
    harness::TempFolder& folder = core.folder;
};

TEST_F(AtomicFileTest, WritesAndReplacesTheWholeFile) {
    const auto file = folder.File("save.txt");
    EXPECT_FALSE(AtomicFile::Read(file).has_value());
    const std::string binary("a\0b\nc", 5);
    ASSERT_TRUE(AtomicFile::Write(file, binary));
    EXPECT_EQ(AtomicFile::Read(file), binary);
    ASSERT_TRUE(AtomicFile::Write(file, "short"));
    EXPECT_EQ(AtomicFile::Read(file), "short");
    ASSERT_TRUE(AtomicFile::Write(file, ""));
    EXPECT_EQ(AtomicFile::Read(file), "");
    EXPECT_EQ(Files(), std::vector<std::string>{"save.txt"});
}

// Emscripten's in-memory file system (the browser build's) kept a replaced file's entry and brought the
// old content back when the name was later moved or removed: what is replaced must stay gone.
TEST_F(AtomicFileTest, AReplacedVersionNeverComesBack) {
    const auto file = folder.File("save.txt");
    for (const char* text : {"one", "two", "three"}) ASSERT_TRUE(AtomicFile::Write(file, text));
    ASSERT_TRUE(AtomicFile::MoveAside(file));
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    const auto aside = AtomicFile::CopiesAside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(AtomicFile::Read(aside.front()), "three");
    ASSERT_TRUE(AtomicFile::Write(file, "four"));
    ASSERT_TRUE(AtomicFile::Write(file, "five"));
    fs::remove(file);
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
}

TEST_F(AtomicFileTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    const auto file = folder.File("game_data.xml");
    ASSERT_TRUE(AtomicFile::Write(file, "old content"));
    fs::path temporary;
    AtomicFile::SetBeforeRenameHookForTests([&](const fs::path& temp) {
        temporary = temp;
        throw SimulatedCrash();
    });
    EXPECT_THROW(AtomicFile::Write(file, "new content that never lands"), SimulatedCrash);
    EXPECT_EQ(AtomicFile::Read(file), "old content");
    // The new bytes were complete in a temporary file of their own, beside the target, when the crash came.
    EXPECT_EQ(temporary.parent_path(), folder.Path());
    EXPECT_TRUE(AtomicFile::IsTemporaryName(temporary.filename().string()));
    EXPECT_EQ(AtomicFile::Read(temporary), "new content that never lands");

    // The next start removes what the killed write left, and writes as before.
    AtomicFile::SetBeforeRenameHookForTests({});
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path()), 1);
    ASSERT_TRUE(AtomicFile::Write(file, "after restart"));
    EXPECT_EQ(AtomicFile::Read(file), "after restart");
    EXPECT_EQ(Files(), std::vector<std::string>{"game_data.xml"});
}

TEST_F(AtomicFileTest, AWriteThatCannotHappenSaysSoAndLeavesNothing) {
    const auto missing = folder.Path() / "no such folder" / "file.txt";
    EXPECT_FALSE(AtomicFile::Write(missing, "x"));
    EXPECT_TRUE(engine::Log::Contains("error: cannot create a temporary file"));
    EXPECT_FALSE(fs::exists(missing.parent_path()));

    // The target is a folder: the rename fails, and the temporary file is cleaned up.
    fs::create_directory(folder.File("taken"));
    EXPECT_FALSE(AtomicFile::Write(folder.File("taken"), "x"));
    EXPECT_EQ(Files(), std::vector<std::string>{"taken"});
}

TEST_F(AtomicFileTest, AWriteKeepsTheFilesModeAndWritesThroughALink) {
    const auto file = folder.File("game_data.xml");
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(AtomicFile::Write(file, "second"));
    EXPECT_EQ(Mode(file), 0600u);

    // The player keeps the save elsewhere and links it in: the link stays, the file it names changes.
    fs::create_directory(folder.File("elsewhere"));
    const auto real = folder.File("elsewhere") / "save.json";
    ASSERT_TRUE(AtomicFile::Write(real, "old"));
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, folder.File("linked.xml"));
    ASSERT_TRUE(AtomicFile::Write(folder.File("linked.xml"), "through the link"));
    EXPECT_TRUE(fs::is_symlink(folder.File("linked.xml")));
    EXPECT_EQ(AtomicFile::Read(real), "through the link");
    EXPECT_EQ(Mode(real), 0640u);
}

TEST_F(AtomicFileTest, ReadsTellAMissingFileFromDamageAndFromARefusal) {
    const auto file = folder.File("save");
    fs::create_directory(folder.File("folder"));
    fs::create_symlink(folder.File("nowhere"), folder.File("dangling"));
    fs::create_symlink("/dev/urandom", folder.File("zeros"));  // endless; the browser build has no /dev/zero
    folder.Write("huge", "");
    fs::resize_file(folder.File("huge"), AtomicFile::MaxReadSize + 1);
    folder.Write("limit", "");
    fs::resize_file(folder.File("limit"), AtomicFile::MaxReadSize);
    folder.Write("save", "{}");
    const struct {
        const char* name;
        FileRead::Status status;
        const char* problem;
    } cases[] = {
        {"missing", FileRead::Status::Missing, ""},
        {"folder", FileRead::Status::Damaged, "is a folder"},
        {"dangling", FileRead::Status::Damaged, "is a link to nothing"},
        {"zeros", FileRead::Status::Damaged, "is not a regular file"},
        {"huge", FileRead::Status::Damaged, "is larger than 4 MiB"},
        {"limit", FileRead::Status::Ok, ""},
        {"save", FileRead::Status::Ok, ""},
    };
    for (const auto& c : cases) {
        const auto read = AtomicFile::ReadFile(folder.File(c.name));
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.problem, c.problem) << c.name;
    }
    EXPECT_EQ(AtomicFile::ReadFile(folder.File("limit")).bytes.size(), AtomicFile::MaxReadSize);

    // Permission and input/output errors are the system's refusal, not damage.
    for (const int error : {EACCES, EIO}) {
        AtomicFile::SetReadErrorForTests(error);
        const auto read = AtomicFile::ReadFile(file);
        EXPECT_EQ(read.status, FileRead::Status::Unreadable);
        EXPECT_EQ(read.problem, std::strerror(error));
    }
}

TEST_F(AtomicFileTest, MoveAsideNeverReplacesAnOlderCopyAndKeepsTheNewestFew) {
    const auto file = folder.File("game_data.xml");
    EXPECT_FALSE(AtomicFile::MoveAside(file));  // nothing to move

    // Within one second, as a crash loop would: the newest copies stay, whatever names were pruned.
    for (int i = 1; i <= AtomicFile::KeptAside + 2; ++i) {
        folder.Write("game_data.xml", "damage " + std::to_string(i));
        ASSERT_TRUE(AtomicFile::MoveAside(file));
        EXPECT_FALSE(fs::exists(file));
    }
    const auto copies = AtomicFile::CopiesAside(file);
    ASSERT_EQ(copies.size(), static_cast<size_t>(AtomicFile::KeptAside));
    for (int i = 0; i < AtomicFile::KeptAside; ++i) {
        EXPECT_EQ(AtomicFile::Read(copies[i]), "damage " + std::to_string(i + 3));
        EXPECT_TRUE(copies[i].filename().string().starts_with("game_data.xml.corrupt-20")) << copies[i];
    }
    EXPECT_TRUE(engine::Log::Contains("game_data.xml aside to "));
    EXPECT_EQ(engine::Log::Count("Removed the oldest copy"), 2);

    // A link is set aside as the link: what it names is untouched.
    folder.Write("target", "the player's own file");
    fs::create_symlink(folder.File("target"), folder.File("settings.txt"));
    ASSERT_TRUE(AtomicFile::MoveAside(folder.File("settings.txt")));
    EXPECT_TRUE(fs::is_symlink(AtomicFile::CopiesAside(folder.File("settings.txt")).at(0)));
    EXPECT_EQ(folder.Read("target"), "the player's own file");
}

}  // namespace
