// The small device services: data and asset folders, local clock, reachability, addresses, quit, clipboard.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Network.h"
#include "platform/device/TestDataFolder.h"

using namespace engine;

TEST(DataFolder, SetCreatesTheFolderWithItsParents) {
    TestDataFolder base;
    const auto nested = base.Path() / "a" / "b";
    DataFolder::Set(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(DataFolder::Path(), nested);
}

class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("TUMBLETON_ASSETS")) saved = value;
        ::unsetenv("TUMBLETON_ASSETS");
        AssetFolder::Reset();
    }
    void TearDown() override {
        if (saved)
            ::setenv("TUMBLETON_ASSETS", saved->c_str(), 1);
        else
            ::unsetenv("TUMBLETON_ASSETS");
        AssetFolder::Reset();
    }
    std::optional<std::string> saved;
};

TEST_F(AssetFolderTest, ChoosesTheNamedFolderThenTheInstalledOneThenTheBuildsOwn) {
    const auto installed = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    const auto expected = std::filesystem::is_directory(installed) ? installed : TUMBLETON_ASSET_DIR;
    EXPECT_EQ(AssetFolder::Path(), expected);
    ::setenv("TUMBLETON_ASSETS", "/opt/tumbleton-assets", 1);
    EXPECT_EQ(AssetFolder::Path(), expected);  // looked up once
    AssetFolder::Reset();
    EXPECT_EQ(AssetFolder::Path(), std::filesystem::path("/opt/tumbleton-assets"));
    AssetFolder::Set("/elsewhere");
    EXPECT_EQ(AssetFolder::Path(), std::filesystem::path("/elsewhere"));
}

TEST(LocalClock, APinnedHourHoldsUntilUnpinned) {
    for (int hour : {0, 7, 18, 23}) {
        LocalClock::PinHour(hour);
        EXPECT_EQ(LocalClock::Hour(), hour);
        EXPECT_EQ(LocalClock::Now().tm_hour, hour);
    }
    Log::Clear();
    LocalClock::PinHour(24);
    LocalClock::PinHour(-1);
    EXPECT_EQ(LocalClock::Hour(), 23);
    EXPECT_EQ(Log::Count("is not between 0 and 23"), 2);
    LocalClock::Unpin();
    const int hour = LocalClock::Hour();
    EXPECT_TRUE(hour >= 0 && hour <= 23) << hour;
}

TEST(LocalClock, DayRunsFromSevenToJustBeforeSevenInTheEvening) {
    for (auto [hour, day] :
         {std::pair{0, false}, {6, false}, {7, true}, {18, true}, {19, false}, {23, false}}) {
        LocalClock::PinHour(hour);
        EXPECT_EQ(LocalClock::IsDay(), day) << hour;
    }
    LocalClock::Unpin();
}

TEST(Network, ReachableUnlessToldOtherwise) {
    EXPECT_TRUE(Network::IsReachable());
    Network::SetReachable(false);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetReachable(true);
    EXPECT_TRUE(Network::IsReachable());
    Network::SetReachable(std::nullopt);
    EXPECT_TRUE(Network::IsReachable());
}

TEST(Device, OpenURLAlwaysLogsTheAddress) {
    Log::Clear();
    Device::SetHeadless(true);
    Device::OpenURL("market://details?id=com.tessel.tumbleton");
    Device::OpenURL("file:///etc/passwd");
    EXPECT_TRUE(Log::Contains("OpenURL: market://details?id=com.tessel.tumbleton"));
    EXPECT_TRUE(Log::Contains("OpenURL: file:///etc/passwd"));
    Device::SetHeadless(false);
}

TEST(Device, QuitIsAFlagTheMainLoopReads) {
    Device::ClearQuit();
    EXPECT_FALSE(Device::QuitRequested());
    Device::RequestQuit();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ClearQuit();
    EXPECT_FALSE(Device::QuitRequested());
}

TEST(Device, TheClipboardWorksWithoutADisplay) {
    Device::SetClipboardText("Tumbleton: 25000 points!");
    EXPECT_EQ(Device::GetClipboardText(), "Tumbleton: 25000 points!");
    Device::SetClipboardText("");
    EXPECT_EQ(Device::GetClipboardText(), "");
}
