// The game's outputs (log, recording, screenshot, `save --out`, shared pictures) never land on a save:
// refused by the file's identity, and never written through a link.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "harness/TempFolder.h"
#include "harness/TestCore.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/DataFolder.h"
#include "platform/device/OutputFile.h"

using namespace tumbleton;

using engine::OutputFile;
namespace fs = std::filesystem;

namespace {

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.Write("game_data.xml", "the save");
        data.Write("settings.txt", "the settings");
        fallback.Write("game_data.xml", "the default folder's save");
        fs::create_directories(home.File("Tessel"));
        fs::create_symlink(fallback.Path(), home.File("Tessel") / "Tumbleton");
        engine::DataFolder::Set(data.Path());  // each TempFolder made itself the data folder
    }
    harness::TestCore core;
    harness::TempFolder& data = core.folder;  // the chosen data folder
    harness::TempFolder fallback;             // the default one, where XDG_DATA_HOME leads
    harness::TempFolder home;
    harness::TempFolder elsewhere;
    harness::ScopedEnv xdg{"XDG_DATA_HOME", home.Path().string()};
};

TEST_F(OutputFileTest, APathThatIsAFileOfAnyKnownDataFolderIsRefused) {
    fs::create_symlink(data.File("game_data.xml"), elsewhere.File("link.log"));
    // The browser's file system has no hard links; everywhere else one is refused like the file.
    std::error_code noHardLinks;
    fs::create_hard_link(data.File("settings.txt"), elsewhere.File("hard.log"), noHardLinks);
    fs::create_symlink(elsewhere.File("link.log"), elsewhere.File("link-to-link.png"));
    data.Write("daily-2027-01-02-000.replay", "the day's round");
    fs::create_symlink(data.File("daily-2027-01-02-000.replay"), elsewhere.File("tape-link.replay"));
    std::vector<fs::path> refused = {
        data.File("game_data.xml"),
        elsewhere.File("link.log"),          // a link to the save
        elsewhere.File("link-to-link.png"),  // links all the way
        data.Path() / "." / "settings.txt",
        data.File("game_secure_data.xml"),  // not there yet, but the game's name
        data.File(".journal"),
        data.File("game_data.xml.corrupt-20260101T000000Z"),
        data.File("daily-2027-01-02-000.replay"),  // a daily farm's kept recording
        data.File("daily-2027-01-03-001.replay"),  // one still to come
        elsewhere.File("tape-link.replay"),        // a link to the kept recording
    };
#ifndef __EMSCRIPTEN__
    ASSERT_FALSE(noHardLinks) << noHardLinks.message();
    // The default folder's save, while another folder is chosen (a page has one fixed folder).
    refused.push_back(fallback.File("game_data.xml"));
#endif
    if (!noHardLinks) refused.push_back(elsewhere.File("hard.log"));  // a hard link to the settings
    for (const auto& path : refused) {
        std::string error;
        EXPECT_FALSE(OutputFile::Write(path, "output", error)) << path;
        EXPECT_NE(error.find("is one of the files the game keeps saves in"), std::string::npos) << error;
        EXPECT_EQ(OutputFile::Open(path, error), nullptr) << path;
    }
    EXPECT_EQ(data.Read("game_data.xml"), "the save");
    EXPECT_EQ(data.Read("settings.txt"), "the settings");
    EXPECT_EQ(data.Read("daily-2027-01-02-000.replay"), "the day's round");
#ifndef __EMSCRIPTEN__
    EXPECT_EQ(fallback.Read("game_data.xml"), "the default folder's save");
#endif
    EXPECT_TRUE(fs::is_symlink(elsewhere.File("link.log")));

    std::string error;
    EXPECT_TRUE(OutputFile::Write(data.File("notes.log"), "fine", error)) << error;
    EXPECT_EQ(data.Read("notes.log"), "fine");
    // Only the pattern whole: the player's own recordings there are theirs to write.
    for (const char* name : {"daily.replay", "daily-.replay", "my-daily-run.replay", "daily-notes.txt"})
        EXPECT_TRUE(OutputFile::Write(data.File(name), "fine", error)) << name << ": " << error;
}

// A link at the final name is replaced by the new file, never followed: what it pointed to stays as it
// was. Leftover temporaries of the same name go first.
TEST_F(OutputFileTest, AnOutputReplacesALinkInsteadOfWritingThroughIt) {
    elsewhere.Write("precious.txt", "keep me");
    fs::create_symlink(elsewhere.File("precious.txt"), elsewhere.File("shot.png"));
    elsewhere.Write(".shot.png.tmp-a1B2c3", "left by a kill");
    elsewhere.Write(".other.png.tmp-a1B2c3", "another file's");
    std::string error;
    ASSERT_TRUE(OutputFile::Write(elsewhere.File("shot.png"), "picture", error)) << error;
    EXPECT_FALSE(fs::is_symlink(elsewhere.File("shot.png")));
    EXPECT_EQ(elsewhere.Read("shot.png"), "picture");
    EXPECT_EQ(elsewhere.Read("precious.txt"), "keep me");
    EXPECT_FALSE(elsewhere.Exists(".shot.png.tmp-a1B2c3"));
    EXPECT_TRUE(elsewhere.Exists(".other.png.tmp-a1B2c3"));

    fs::create_symlink(elsewhere.File("precious.txt"), elsewhere.File("run.log"));
    std::FILE* log = OutputFile::Open(elsewhere.File("run.log"), error);
    ASSERT_NE(log, nullptr) << error;
    std::fputs("a line\n", log);
    std::fclose(log);
    EXPECT_EQ(elsewhere.Read("run.log"), "a line\n");
    EXPECT_EQ(elsewhere.Read("precious.txt"), "keep me");
}

TEST_F(OutputFileTest, DecipheredOutputIsTheUsersAloneWhateverTheUmask) {
    const mode_t mask = ::umask(0);
    std::string error;
    ASSERT_TRUE(OutputFile::Write(elsewhere.File("plain.json"), "{}", error, OutputFile::Private)) << error;
    ASSERT_TRUE(OutputFile::Write(elsewhere.File("usual.txt"), "x", error)) << error;
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(elsewhere.File("plain.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(elsewhere.File("usual.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
