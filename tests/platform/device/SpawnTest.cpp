// Starting another program: no shell ever reads the arguments, each arrives as it was given.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "harness/TempFolder.h"
#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/Spawn.h"

using namespace tumbleton;

namespace {

using namespace engine;

class SpawnTest : public ::testing::Test {
protected:
    SpawnTest() {
        // A program that writes how many arguments it got and each on a line of its own.
        folder.Write("echo-args",
                     "#!/bin/sh\necho \"$#\"\nfor a in \"$@\"; do echo \"[$a]\"; done\n"
                     "[ -n \"$MARK\" ] && touch \"$MARK\"\nexit 0\n");
        std::filesystem::permissions(folder.File("echo-args"), std::filesystem::perms::owner_all);
    }
    harness::TestCore core;
    harness::TempFolder folder;
    harness::ScopedEnv path{"PATH", folder.Path().string() + ":/usr/bin:/bin"};
};

TEST_F(SpawnTest, AnAddressWithShellWordsIsOneArgument) {
    const std::string address = "https://example.com/a b;touch${IFS}x$(touch y)`touch z`&c=|d";
    EXPECT_EQ(Spawn::Output("echo-args", {address}), "1\n[" + address + "]\n");
    for (const char* made : {"x", "y", "z"}) EXPECT_FALSE(folder.Exists(made)) << made;
    EXPECT_EQ(Spawn::Output("echo-args", {"", "two words"}), "2\n[]\n[two words]\n");
}

TEST_F(SpawnTest, AProgramThatIsMissingOrFailsGivesNothing) {
    EXPECT_EQ(Spawn::Output("no-such-program-here", {}), std::nullopt);
    EXPECT_TRUE(Log::Contains("cannot start no-such-program-here"));
    EXPECT_EQ(Spawn::Output("false", {}), std::nullopt);
    EXPECT_FALSE(Spawn::Detached("no-such-program-here", {"https://example.com"}));
}

TEST_F(SpawnTest, ADetachedProgramRunsOnItsOwn) {
    const auto mark = folder.File("ran");
    harness::ScopedEnv markVar("MARK", mark.string());
    ASSERT_TRUE(Spawn::Detached("echo-args", {"https://example.com"}));
    // The child runs on its own: wait for it (it has no time limit to keep; the loop only ends the wait).
    for (int i = 0; i < 1000 && !std::filesystem::exists(mark); ++i) usleep(10000);
    EXPECT_TRUE(std::filesystem::exists(mark));
}

}  // namespace
