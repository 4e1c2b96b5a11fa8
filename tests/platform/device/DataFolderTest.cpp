// One game per data folder, and what its first use puts right after a killed run.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SaveHealth.h"
#include "platform/device/SettingsStore.h"
#include "platform/device/WriteBatch.h"

using namespace tumbleton;

namespace {

using engine::DataFolder;
using engine::SaveHealth;
namespace fs = std::filesystem;

// Another game's hold on a folder: a lock of its own on the folder's lock file.
class OtherGame final {
public:
    explicit OtherGame(const fs::path& folder) {
        fd = ::open((folder / DataFolder::LockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherGame() { ::close(fd); }
    bool locked = false;

private:
    int fd = -1;
};

class DataFolderTest : public ::testing::Test {
protected:
    harness::TestCore core;
    harness::TempFolder& folder = core.folder;
    harness::TempFolder other;  // the folder in force after construction
};

TEST_F(DataFolderTest, TheRunHoldsTheFoldersLockAndASecondGameDoesNotWrite) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page runs one game, and the page keeps a second tab waiting (web/pre.js); "
                    "Emscripten's flock does not lock";
#endif
    EXPECT_TRUE(DataFolder::Writable());
    EXPECT_FALSE(OtherGame(other.Path()).locked);  // held by this run

    // Now this run is the second game on a folder another one holds.
    OtherGame first(folder.Path());
    ASSERT_TRUE(first.locked);
    DataFolder::Set(folder.Path());
    EXPECT_FALSE(DataFolder::Writable());
    ASSERT_TRUE(SaveHealth::Problem());
    EXPECT_NE(SaveHealth::Problem()->find("another Tumbleton is already using the data folder"),
              std::string::npos);
    engine::SettingsStore::SetInt("secured_data_gold", 10);
    EXPECT_FALSE(folder.Exists("settings.txt"));
    EXPECT_EQ(engine::SettingsStore::GetInt("secured_data_gold"), 10);  // the run itself goes on
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReported) {
    other.Write("a file", "x");
    DataFolder::Set(other.File("a file"));
    EXPECT_FALSE(DataFolder::Writable());
    ASSERT_TRUE(SaveHealth::Problem());
    EXPECT_NE(SaveHealth::Problem()->find("cannot create the data folder"), std::string::npos);
}

TEST_F(DataFolderTest, TheFirstUseCleansUpAfterAKilledRun) {
    folder.Write(".settings.txt.tmp-a1B2c3", "half a write");
    folder.Write(".game_data.xml.tmp", "an older version's temporary file");
    folder.Write("game_data.xml", "old save");
    folder.Write("settings.txt", "old settings");
    folder.Write(
        std::string(engine::WriteBatch::JournalName),
        engine::WriteBatch::JournalText({{"game_data.xml", "new save"}, {"settings.txt", "new settings"}}));
    DataFolder::Set(folder.Path());
    EXPECT_TRUE(DataFolder::Writable());
    EXPECT_EQ(folder.Read("game_data.xml"), "new save");
    EXPECT_EQ(folder.Read("settings.txt"), "new settings");
    for (const char* gone : {".settings.txt.tmp-a1B2c3", ".game_data.xml.tmp", ".journal"})
        EXPECT_FALSE(folder.Exists(gone)) << gone;
}

// Saves are the player's alone: a data folder the game makes is 0700, wherever --data-dir points, and so
// are the folders above it that it had to make.
TEST_F(DataFolderTest, AFolderTheGameMakesIsTheUsersAlone) {
    const auto made = other.File("new") / "saves";
    const mode_t mask = ::umask(022);
    DataFolder::Set(made);
    ::umask(mask);
    EXPECT_TRUE(DataFolder::Writable());
    for (const auto& each : {other.File("new"), made}) {
        struct stat st {};
        ASSERT_EQ(::stat(each.c_str(), &st), 0) << each;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << each;
    }
}

// A save kept elsewhere and linked into the folder is written beside its target; a kill there leaves a
// temporary file that the next start removes, and only that file's own.
TEST_F(DataFolderTest, TheStartRemovesTemporariesALinkedSavesWriteLeftBesideItsTarget) {
    harness::TempFolder target;
    target.Write("my-save.xml", "{}");
    target.Write(".my-save.xml.tmp-a1B2c3", "half a write");
    target.Write(".notes.txt.tmp-a1B2c3", "not the game's");
    fs::create_symlink(target.File("my-save.xml"), folder.File("game_data.xml"));
    DataFolder::Set(folder.Path());
    EXPECT_TRUE(DataFolder::Writable());
    EXPECT_FALSE(target.Exists(".my-save.xml.tmp-a1B2c3"));
    EXPECT_TRUE(target.Exists(".notes.txt.tmp-a1B2c3"));
    EXPECT_TRUE(target.Exists("my-save.xml"));
}

}  // namespace
