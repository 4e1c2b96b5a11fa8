// Sharing from the social popup: a picture of the screen for the share plug-in (and 100 gold a round),
// the store address through the send action, the store pages, leaving the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "harness/TempFolder.h"
#include "menus/MainMenuControls.h"
#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "profile/Attributes.h"
#include "profile/utils/Base64.h"
#include "social/NativeFacebook.h"
#include "social/ShareApp.h"
#include "social/SocialConfig.h"
#include "social/Toast.h"

using namespace tumbleton;

namespace {

// The width, height, bit depth and colour type from a PNG's header; nullopt for bytes that are no PNG.
struct PngHeader {
    uint32_t width, height;
    int depth, colour;
};
std::optional<PngHeader> HeaderOf(const std::string& png) {
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4),
    // 33 in all. Shorter input is turned away before anything is indexed, and the type name sits
    // at 8 + 4 = 12.
    if (png.size() < 33 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    // PNG numbers have the high byte first: 00 00 04 38 is 4 * 256 + 56 = 1080. The cast to
    // uint8_t matters where char is signed, as a byte of 0x80 or more would otherwise spread ones
    // over the higher bits.
    auto word = [&png](size_t at) {
        uint32_t n = 0;
        for (size_t i = 0; i < 4; ++i) n = n << 8 | static_cast<uint8_t>(png[at + i]);
        return n;
    };
    // The chunk's data begins at 16: width, then height at 20, then one byte each for depth and
    // colour type.
    return PngHeader{word(16), word(20), static_cast<uint8_t>(png[24]), static_cast<uint8_t>(png[25])};
}

class SharingTest : public ::testing::Test {
protected:
    // The desktop stand-in with its records, in the bridge's place; pictures go to a folder of the test's.
    engine::DesktopAndroidBridge& Bridge(bool hasPlugin = true) {
        auto made = std::make_unique<engine::DesktopAndroidBridge>(
            engine::DesktopBridgeSettings{.savePictures = true,
                                          .picturesFolder = pictures.Path(),
                                          .hasPlugin = hasPlugin,
                                          .tell = [](const std::string& text) { Toast::Show(text); }});
        // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it
        // is, so the reference goes on naming the installed bridge; a test that installs another
        // takes the new reference.
        engine::DesktopAndroidBridge& bridge = *made;
        engine::AndroidBridge::Install(std::move(made));
        return bridge;
    }
    // Looked up on each call, since a restart brings a new scene. The result is dereferenced at
    // once, so the menu must be open.
    NativeFacebook& Facebook() const { return *game.scene().FindObjectOfType<NativeFacebook>(); }
    // An empty text stands for no notice, so a comparison fails with a message instead of going
    // through a null pointer.
    static std::string Notice() { return Toast::Showing() ? Toast::Showing()->text() : ""; }

    // Declared first and so destroyed last: the folder outlasts the game whose pictures go there.
    harness::TempFolder pictures;
    harness::GameHarness game{{.seed = 8, .hour = 10}};
    harness::MenuDriver menu{game};
};

// The rewarded share pays once for each finished round: a fresh profile has nothing to claim yet, the
// first share after a round pays 100 gold, later ones share and say when the next reward comes; the
// badge shows only while the reward is to be had.
TEST_F(SharingTest, TheRewardedSharePaysAHundredGoldOnceForEachFinishedRoundAndAlwaysShares) {
    Bridge();
    const auto badge = [this] {
        // A hidden badge is inactive and an ordinary search could miss it. A badge that does not
        // exist counts as not shown too.
        const auto* reward = game.scene().FindIncludingInactive("ShareReward");
        return reward && reward->activeSelf();
    };
    menu.Open();
    // A balance other than zero shows that the reward is added to it: 5 stays 5 here, then becomes
    // 105 and 205.
    Attributes::AddGold(5);
    EXPECT_FALSE(badge()) << "no round played yet";
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHARE_BUTTON));
    game.Step();
    EXPECT_EQ(Attributes::GetGold(), 5);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the picture's name is left open.
    EXPECT_EQ(Notice().rfind("Shared! The next reward comes after your next round. Picture saved to " +
                                 pictures.Path().string() + "/Tumbleton ",
                             0),
              0u)
        << Notice();

    for (int round = 1; round <= 2; ++round) {
        Attributes::SettleRound(0, 0, 0);  // a finished round
        game.SimulateRestart();
        // The new bridge counts from zero, so this round's 11 pictures are the first press and the
        // ten after it.
        engine::DesktopAndroidBridge& bridge = Bridge();
        menu.Open();
        EXPECT_TRUE(badge()) << "round " << round;
        ASSERT_TRUE(menu.Tap(MainMenuControls::SHARE_BUTTON));
        game.Step();
        EXPECT_EQ(Attributes::GetGold(), 5 + 100 * round);
        EXPECT_EQ(Notice().rfind("Shared! +100 gold", 0), 0u) << Notice();
        EXPECT_FALSE(badge());
        for (int press = 0; press < 10; ++press) ASSERT_TRUE(menu.Tap(MainMenuControls::SHARE_BUTTON));
        game.Step();
        EXPECT_EQ(Attributes::GetGold(), 5 + 100 * round) << "ten more presses pay nothing";
        EXPECT_EQ(bridge.imagesShared, 11) << "every press still shares";
        EXPECT_EQ(Facebook().imageData, bridge.lastImage);
    }
    // Two rounds have paid but one line is found, because the log starts over with the restart.
    // The ten refusals are likewise the second round's extra presses.
    EXPECT_EQ(engine::Log::Count("Share: +100 gold"), 1) << "this round's";
    EXPECT_EQ(engine::Log::Count("Share: no reward until the next round is played"), 10);
}

TEST_F(SharingTest, ACaptureOfAFullHdScreenHandsOverTheBase64OfAnRgbPngOfItsSize) {
    engine::DesktopAndroidBridge& bridge = Bridge();
    menu.Open();
    // The picture is expected to take the renderer's size, so the size is set before the capture
    // is asked for.
    engine::Renderer::UseOffscreen(1080, 1920);
    // Called directly, not through the share button, which would bring the reward into play.
    Facebook().TakeScreenshot();
    EXPECT_EQ(bridge.imagesShared, 0) << "the capture waits for the frame to be drawn";
    game.Step();
    ASSERT_EQ(bridge.imagesShared, 1);
    const std::optional<std::string> png = Tessel::Utils::Base64::Decode(bridge.lastImage);
    ASSERT_TRUE(png);
    // Some Base64 encoders break their output into lines; here the plug-in gets one unbroken
    // string.
    EXPECT_EQ(bridge.lastImage.find_first_of("\r\n"), std::string::npos) << "one line";
    const std::optional<PngHeader> header = HeaderOf(*png);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 1080u);
    EXPECT_EQ(header->height, 1920u);
    EXPECT_EQ(header->depth, 8);
    EXPECT_EQ(header->colour, 2) << "RGB without alpha";
    EXPECT_EQ(Attributes::GetGold(), 0) << "only the rewarded share pays";
}

TEST_F(SharingTest, WithoutThePlugInTheActivityIsHeldAndCapturesAreMadeButNotShared) {
    // Installed before the menu opens, since the plug-in is looked up during the opening: its log
    // lines are there straight afterwards.
    engine::DesktopAndroidBridge& bridge = Bridge(false);
    menu.Open();
    NativeFacebook& facebook = Facebook();
    EXPECT_EQ(engine::Log::Count("FB: init"), 2);
    EXPECT_TRUE(
        engine::Log::Contains("FB: java.lang.ClassNotFoundException: com.tessel.share.ShareController"));
    // The activity and the plug-in object are fetched separately, so a missing plug-in class
    // leaves the first held and the second null.
    EXPECT_NE(facebook.contextActivity, nullptr);
    EXPECT_EQ(facebook.pluginObject, nullptr);
    facebook.Init();
    EXPECT_EQ(engine::Log::Count("FB: init"), 3) << "held already: Init stops after its first line";
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHARE_BUTTON));
    game.Step();
    EXPECT_FALSE(facebook.imageData.empty());
    EXPECT_EQ(bridge.imagesShared, 0);
    EXPECT_EQ(Attributes::GetGold(), 0) << "no round has been played for a reward";
    // The round is settled with the menu still open, and the next press pays at once: no restart
    // or reopening is needed to claim.
    Attributes::SettleRound(0, 0, 0);
    ASSERT_TRUE(menu.Tap(MainMenuControls::SHARE_BUTTON));
    game.Step();
    EXPECT_EQ(Attributes::GetGold(), 100) << "the reward comes whether or not the share does";
}

TEST_F(SharingTest, InviteCopiesTheNameAndTheStoreAddressAndSaysSo) {
    engine::DesktopAndroidBridge& bridge = Bridge();
    menu.Open();
    ASSERT_TRUE(menu.Tap(MainMenuControls::INVITE_BUTTON));
    const std::string store = SocialConfig::Shared().storePage;
    // Stops the test on an empty list, which the next line would index.
    ASSERT_EQ(bridge.sentTexts.size(), 1u);
    EXPECT_EQ(bridge.sentTexts[0], (std::pair<std::string, std::string>{"Tumbleton", store}));
    EXPECT_EQ(engine::Device::GetClipboardText(), "Tumbleton: " + store);
    EXPECT_EQ(Notice(), "Copied \"Tumbleton\" and the store address to the clipboard");
}

// When the browser cannot be started the player is told, and the address waits on the clipboard.
TEST_F(SharingTest, RateAndGamesThatCannotOpenTheBrowserSayWhereTheAddressIs) {
    menu.Open();
    // Makes the opening of addresses fail until nullopt below lifts the pretence.
    engine::Device::PretendOpening(false);
    const struct {
        const char* button;
        std::string address;
        const char* told;
    } cases[] = {
        {MainMenuControls::RATE_BUTTON, SocialConfig::Shared().storePage,
         "Could not open the store page: the address is on the clipboard"},
        {MainMenuControls::MORE_GAMES_BUTTON, SocialConfig::Shared().developerPage,
         "Could not open the makers' page: the address is on the clipboard"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(menu.Tap(c.button));
        EXPECT_EQ(Notice(), c.told);
        EXPECT_EQ(engine::Device::GetClipboardText(), c.address);
        // The log line is the notice up to its colon with the address in place of the rest, as in
        // "Could not open the store page: " and then the address.
        EXPECT_TRUE(engine::Log::Contains(std::string(c.told).substr(0, std::string(c.told).find(':')) +
                                          ": " + c.address));
    }
    engine::Device::PretendOpening(std::nullopt);
    ASSERT_TRUE(menu.Tap(MainMenuControls::RATE_BUTTON));
    // The makers' page notice, the last one raised, still stands because a successful opening puts
    // up none to replace it.
    EXPECT_EQ(Notice(), cases[1].told) << "an address that opens tells nothing new";
}

TEST_F(SharingTest, RateAndMoreGamesOpenTheStorePagesAndQuitEndsTheApp) {
    menu.Open();
    ASSERT_TRUE(menu.Tap(MainMenuControls::RATE_BUTTON));
    EXPECT_TRUE(engine::Log::Contains("OpenURL: " + SocialConfig::Shared().storePage));
    ASSERT_TRUE(menu.Tap(MainMenuControls::MORE_GAMES_BUTTON));
    EXPECT_TRUE(engine::Log::Contains("OpenURL: " + SocialConfig::Shared().developerPage));
    // Checked beforehand, so that the request seen below can come only from Quit.
    EXPECT_FALSE(engine::Device::QuitRequested());
    game.scene().FindObjectOfType<ShareApp>()->Quit();
    EXPECT_TRUE(engine::Device::QuitRequested());
}

}  // namespace
