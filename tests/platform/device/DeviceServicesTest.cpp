// The small device services: data and asset folders, local clock, reachability, addresses, quit, clipboard.

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <optional>

#include "harness/TempFolder.h"
#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/LocalClock.h"
#include "platform/device/Network.h"

using namespace tumbleton;

namespace {

using namespace engine;

// Checks the device services through static calls whose state outlives a single test: a folder, a
// pinned hour, a fixed network answer, a quit flag, a clipboard text. The tests set a value, read
// it back, and where a leftover would mislead a later test they lift it again with calls such as
// Reset, Unpin or SetReachable(nullopt). The two decisions behind the services, which asset folder
// to take and whether an interface reaches a network, take their whole input as arguments, so
// tables of made-up places and interfaces drive them without depending on the machine.
TEST(DataFolder, SetCreatesTheFolderWithItsParents) {
    harness::TempFolder base;
    const auto nested = base.Path() / "a" / "b";
    DataFolder::Set(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(DataFolder::Path(), nested);
}

// AssetFolder remembers its first answer for the whole process, so it is reset on both sides of
// each test: before, so that the test's own environment is looked up, and after, so that its
// answer does not reach the next test.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override { AssetFolder::Reset(); }
    void TearDown() override { AssetFolder::Reset(); }
    harness::ScopedEnv assets{"TUMBLETON_ASSETS", std::nullopt};
};

TEST_F(AssetFolderTest, TheNamedFolderIsTakenOnceAndSetOverridesIt) {
    ::setenv("TUMBLETON_ASSETS", TUMBLETON_ASSET_DIR, 1);
    // The first Path() does the lookup, so the variable has to be set before it.
    EXPECT_EQ(AssetFolder::Path(), std::filesystem::path(TUMBLETON_ASSET_DIR));
    ::setenv("TUMBLETON_ASSETS", "/", 1);
    // "/" is a folder that exists, so a second lookup would have taken it; the unchanged answer
    // shows that the first one is kept.
    EXPECT_EQ(AssetFolder::Path(), std::filesystem::path(TUMBLETON_ASSET_DIR)) << "looked up once";
    AssetFolder::Set("/elsewhere");
    EXPECT_EQ(AssetFolder::Path(), std::filesystem::path("/elsewhere"));
}

// A prefix with bin/ and share/tumbleton/, a build tree with its data, and a folder for a stray program.
struct AssetPlaces {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // paths below are built from root.Path().
    harness::TempFolder root;
    std::filesystem::path bin = root.Path() / "prefix/bin",
                          installed = root.Path() / "prefix/share/tumbleton", build = root.Path() / "build",
                          data = root.Path() / "source/assets", named = root.Path() / "mine",
                          stray = root.Path() / "stray";
    // create_directories makes missing parents too, so build / "tests" also brings build into
    // being.
    AssetPlaces() {
        for (const auto& folder : {bin, installed, build / "tests", data, named, stray})
            std::filesystem::create_directories(folder);
    }
    // `program` is the folder the program lies in, not its file. "../share/tumbleton" is taken
    // from there: prefix/bin leads to prefix/share/tumbleton, which exists, while stray leads to
    // share/tumbleton right under root, which is not created.
    AssetFolder::Places From(const std::filesystem::path& program, std::string namedValue = "") const {
        return {std::move(namedValue), program, "../share/tumbleton", build, data};
    }
};

TEST(AssetFolderChoice, NamedThenInstalledBesideTheProgramThenTheBuildsDataOnlyInsideTheBuildTree) {
    AssetPlaces p;
    const struct {
        const char* what;
        AssetFolder::Places places;
        std::optional<std::filesystem::path> chosen;
    } cases[] = {
        {"an installed program", p.From(p.bin), p.installed},
        {"TUMBLETON_ASSETS first", p.From(p.bin, p.named.string()), p.named},
        {"a program in the build tree", p.From(p.build), p.data},
        {"a test program deeper in the build tree", p.From(p.build / "tests"), p.data},
        {"a copied program outside both", p.From(p.stray), std::nullopt},
    };
    for (const auto& c : cases) {
        const AssetFolder::Choice choice = AssetFolder::Choose(c.places);
        // Paths compare by their spelling, so the installed folder has to come back as
        // prefix/share/tumbleton and not as prefix/bin/../share/tumbleton. For the stray program
        // the build's data does exist on disk, yet nothing may be chosen, because the program is
        // outside the build tree.
        EXPECT_EQ(choice.folder, c.chosen) << c.what;
        EXPECT_FALSE(choice.namedIsNoFolder) << c.what;
    }
    // A named folder that is not there is reported, and the search goes on; every place is listed.
    const AssetFolder::Choice missing =
        AssetFolder::Choose(p.From(p.stray, (p.root.Path() / "gone").string()));
    EXPECT_TRUE(missing.namedIsNoFolder);
    EXPECT_FALSE(missing.folder);
    EXPECT_EQ(missing.tried.size(), 2u);
}

TEST_F(AssetFolderTest, WithoutDataAnywhereThePlayerIsToldWhereTheGameLooked) {
    Log::Clear();
    // The message is expected here, so the sink is taken away for the lookup; Log::Contains below
    // finds the line all the same. The sink is shared by the whole process and is set to stderr
    // again at the end.
    Log::SetProblemSink(nullptr);
    ::setenv("TUMBLETON_ASSETS", "/nonexistent/tumbleton-data", 1);
    (void)AssetFolder::Path();
    EXPECT_TRUE(Log::Contains("TUMBLETON_ASSETS names '/nonexistent/tumbleton-data', which is not a folder"));
    Log::SetProblemSink(stderr);
}

TEST(LocalClock, APinnedHourHoldsUntilUnpinned) {
    // 0 and 23 are the two ends of the accepted range. 23 comes last on purpose: the refused hours
    // below must leave it standing.
    for (int hour : {0, 7, 18, 23}) {
        LocalClock::PinHour(hour);
        EXPECT_EQ(LocalClock::Hour(), hour);
        EXPECT_EQ(LocalClock::Now().tm_hour, hour);
    }
    Log::Clear();
    // An hour out of range changes nothing and logs one line, so two refusals give a count of 2
    // and the hour is still 23.
    LocalClock::PinHour(24);
    LocalClock::PinHour(-1);
    EXPECT_EQ(LocalClock::Hour(), 23);
    EXPECT_EQ(Log::Count("is not between 0 and 23"), 2);
    LocalClock::Unpin();
    // Unpinned, the hour is the machine's own, so only its range can be checked.
    const int hour = LocalClock::Hour();
    EXPECT_TRUE(hour >= 0 && hour <= 23) << hour;
}

TEST(LocalClock, DayRunsFromSevenToJustBeforeSevenInTheEvening) {
    // The pairs sit on both sides of each change: 6 is night and 7 is day, 18 is still day and 19
    // is night.
    for (auto [hour, day] :
         {std::pair{0, false}, {6, false}, {7, true}, {18, true}, {19, false}, {23, false}}) {
        LocalClock::PinHour(hour);
        EXPECT_EQ(LocalClock::IsDay(), day) << hour;
    }
    LocalClock::Unpin();
}

TEST(Network, AFixedAnswerHoldsUntilItIsLifted) {
    Network::SetReachable(false);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetReachable(true);
    EXPECT_TRUE(Network::IsReachable());
    Network::SetReachable(std::nullopt);
    ifaddrs* list = nullptr;
    // The expected value is worked out from the machine's real interfaces, so the test holds with
    // or without a network. The list belongs to the caller and is freed below; if the assertion
    // fails there is no list to free.
    ASSERT_EQ(getifaddrs(&list), 0);
    EXPECT_EQ(Network::IsReachable(), Network::AnyInterfaceUp(list)) << "the device's own answer";
    freeifaddrs(list);
}

TEST(Network, OnlyAnInterfaceBesidesTheLoopbackThatIsUpRunningAndAddressedReaches) {
    sockaddr_in ipv4{};
    ipv4.sin_family = AF_INET;
    sockaddr_in6 ipv6{};
    ipv6.sin6_family = AF_INET6;
    // On Linux getifaddrs also gives a card an entry with its link-level address (AF_PACKET), even
    // when it has no IP address; such an entry must not count as a connection.
    sockaddr link{};
    link.sa_family = AF_PACKET;
    // IFF_UP means the interface is switched on, IFF_RUNNING that it is operational, so a pulled
    // cable leaves the first without the second. Both are needed.
    const unsigned upRunning = IFF_UP | IFF_RUNNING;
    const struct {
        const char* what;
        unsigned flags;
        sockaddr* address;
        bool reaches;
    } cases[] = {
        {"a wired or wireless network", upRunning, reinterpret_cast<sockaddr*>(&ipv4), true},
        {"an IPv6-only network", upRunning, reinterpret_cast<sockaddr*>(&ipv6), true},
        {"the loopback", upRunning | IFF_LOOPBACK, reinterpret_cast<sockaddr*>(&ipv4), false},
        {"a card switched off", IFF_RUNNING, reinterpret_cast<sockaddr*>(&ipv4), false},
        {"a cable pulled out", IFF_UP, reinterpret_cast<sockaddr*>(&ipv4), false},
        {"a card without an address", upRunning, &link, false},
        {"an entry without any address", upRunning, nullptr, false},
    };
    for (const auto& c : cases) {
        // Zeroed, so ifa_next is null and the list ends after this entry.
        ifaddrs one{};
        one.ifa_flags = c.flags;
        one.ifa_addr = c.address;
        EXPECT_EQ(Network::AnyInterfaceUp(&one), c.reaches) << c.what;
        ifaddrs loopback{};
        loopback.ifa_flags = upRunning | IFF_LOOPBACK;
        loopback.ifa_addr = reinterpret_cast<sockaddr*>(&ipv4);
        // With the loopback in front, the answer has to come from the second entry: the loopback
        // neither counts as a connection nor ends the search.
        loopback.ifa_next = &one;
        EXPECT_EQ(Network::AnyInterfaceUp(&loopback), c.reaches) << c.what << ", after the loopback";
    }
    EXPECT_FALSE(Network::AnyInterfaceUp(nullptr)) << "no interface at all";
}

TEST(Device, OpenURLAlwaysLogsTheAddress) {
    Log::Clear();
    // The flag outlives the test, so it is switched off again at the end.
    Device::SetHeadless(true);
    Device::OpenURL("market://details?id=com.tessel.tumbleton");
    Device::OpenURL("file:///etc/passwd");
    EXPECT_TRUE(Log::Contains("OpenURL: market://details?id=com.tessel.tumbleton"));
    EXPECT_TRUE(Log::Contains("OpenURL: file:///etc/passwd"));
    Device::SetHeadless(false);
}

TEST(Device, QuitIsAFlagTheMainLoopReads) {
    // The flag is shared by the process, so it is cleared before the first check. RequestQuit only
    // raises it and returns; nothing stops until someone reads the flag.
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

}  // namespace
