// Whole-file writes that never leave a torn file behind.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/TestDataFolder.h"

using engine::AtomicFile;

namespace {

struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("crash before rename") {}
};

}  // namespace

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::Clear(); }
    void TearDown() override { AtomicFile::SetBeforeRenameHookForTests({}); }
    TestDataFolder folder;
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
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(AtomicFileTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFile) {
    const auto file = folder.File("game_data.xml");
    ASSERT_TRUE(AtomicFile::Write(file, "old content"));
    std::filesystem::path temporary;
    AtomicFile::SetBeforeRenameHookForTests([&](const std::filesystem::path& temp) {
        temporary = temp;
        throw SimulatedCrash();
    });
    EXPECT_THROW(AtomicFile::Write(file, "new content that never lands"), SimulatedCrash);
    EXPECT_EQ(AtomicFile::Read(file), "old content");
    // The new bytes were complete in the temporary file, beside the target, when the crash came.
    EXPECT_EQ(temporary.parent_path(), folder.Path());
    EXPECT_EQ(AtomicFile::Read(temporary), "new content that never lands");

    // The next start writes over the stale temporary file without trouble.
    AtomicFile::SetBeforeRenameHookForTests({});
    ASSERT_TRUE(AtomicFile::Write(file, "after restart"));
    EXPECT_EQ(AtomicFile::Read(file), "after restart");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(AtomicFileTest, AWriteThatCannotHappenSaysSoAndLeavesNothing) {
    const auto missing = folder.Path() / "no such folder" / "file.txt";
    EXPECT_FALSE(AtomicFile::Write(missing, "x"));
    EXPECT_TRUE(engine::Log::Contains("error: cannot create"));
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));

    // The target is a folder: the rename fails, and the temporary file is cleaned up.
    std::filesystem::create_directory(folder.File("taken"));
    EXPECT_FALSE(AtomicFile::Write(folder.File("taken"), "x"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(AtomicFileTest, MoveAsideKeepsTheUnreadableFileUnderANewName) {
    const auto file = folder.File("game_data.xml");
    EXPECT_FALSE(AtomicFile::MoveAside(file));  // nothing to move

    folder.Write("game_data.xml", "first damage");
    ASSERT_TRUE(AtomicFile::MoveAside(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(folder.Read("game_data.xml.corrupt"), "first damage");
    EXPECT_TRUE(engine::Log::Contains("game_data.xml aside to "));

    folder.Write("game_data.xml", "second damage");
    ASSERT_TRUE(AtomicFile::MoveAside(file));
    EXPECT_EQ(folder.Read("game_data.xml.corrupt"), "second damage");
}
