// The desktop stand-in for Android: a shared picture lands in the pictures folder as the PNG it was, the
// shared text on the clipboard, and the player is told each time; a missing plug-in is a bridge failure.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "harness/TempFolder.h"
#include "harness/TestCore.h"
#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/PngEncoder.h"

using namespace tumbleton;

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A 2 x 1 picture as Base64 of its PNG.
std::string SmallPng() {
    // One red and one blue pixel, three bytes each, in a single row.
    const std::vector<uint8_t> png = PngEncoder::Encode({255, 0, 0, 0, 0, 255}, 2, 1);
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes make 24 bits, cut into four indexes of 6 bits. If one byte is left over, the
    // last group is two letters and two equals signs; if two are left, three letters and one.
    for (size_t i = 0; i < png.size(); i += 3) {
        uint32_t n = png[i] << 16;
        if (i + 1 < png.size()) n |= png[i + 1] << 8;
        if (i + 2 < png.size()) n |= png[i + 2];
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < png.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < png.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DesktopAndroidBridgeTest : public ::testing::Test {
protected:
    harness::TestCore core;
    harness::TempFolder pictures;
    std::vector<std::string> told;
    // The tell callback writes to told and the folder comes from pictures, so both must be
    // declared before the bridge. The Pictures subfolder is not made here; saving has to create
    // it.
    DesktopAndroidBridge bridge{{.savePictures = true,
                                 .picturesFolder = pictures.Path() / "Pictures",
                                 .tell = [this](const std::string& text) { told.push_back(text); }}};
};

TEST_F(DesktopAndroidBridgeTest, ASharedPictureIsWrittenAsItsPngUnderANewNameAndThePlayerToldWhere) {
    auto plugin = bridge.GetSharePlugin("com.tessel.share.ShareController");
    plugin->SetActivity(*bridge.CurrentActivity());
    const std::string png = SmallPng();
    plugin->ShareImage(png);
    // The same picture again within moments: a name built from the time in whole seconds alone
    // would overwrite the first file.
    plugin->ShareImage(png);
    EXPECT_TRUE(bridge.activitySet);
    EXPECT_EQ(bridge.imagesShared, 2);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(pictures.Path() / "Pictures"))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 2u) << "two shares in one second keep both pictures";
    const std::vector<uint8_t> bytes = PngEncoder::Encode({255, 0, 0, 0, 0, 255}, 2, 1);
    for (const auto& file : files) {
        // Compared byte for byte with a new encoding of the same pixels, so the picture must be
        // stored as received and not encoded again.
        EXPECT_EQ(Read(file), std::string(bytes.begin(), bytes.end()));
        // rfind from position 0 that returns 0 means the name starts with this text. The rest
        // differs from file to file and is left unchecked.
        EXPECT_EQ(file.filename().string().rfind("Tumbleton ", 0), 0u) << file;
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].rfind("Picture saved to " + (pictures.Path() / "Pictures").string() + "/Tumbleton ", 0),
              0u)
        << told[0];
    EXPECT_TRUE(engine::Log::Contains("shareImage with " + std::to_string(png.size()) + " characters"));
    EXPECT_FALSE(engine::Log::Contains(png)) << "a picture is logged by its length only";
}

TEST_F(DesktopAndroidBridgeTest, TextThatIsNoPngInBase64IsNotSaved) {
    // Three ways to fail: characters outside the alphabet, well-formed Base64 that holds no PNG,
    // and no text at all.
    for (const std::string& bad :
         {std::string("not base64!"), std::string("aGVsbG8gd29ybGQ="), std::string()}) {
        EXPECT_EQ(bridge.SavePicture(bad), std::nullopt) << bad;
    }
    // The folder may be absent or empty, but must hold no file. The exists check comes first
    // because is_empty throws on a missing path.
    EXPECT_FALSE(fs::exists(pictures.Path() / "Pictures") && !fs::is_empty(pictures.Path() / "Pictures"));
}

TEST_F(DesktopAndroidBridgeTest, TheSendActionPutsTheSubjectAndTheTextOnTheClipboard) {
    bridge.SendText("Tumbleton", "https://play.google.com/store/apps/details?id=com.tessel.tumbleton");
    // Subject and text are joined by a colon and a space, while the message to the player names
    // the subject only.
    EXPECT_EQ(Device::GetClipboardText(),
              "Tumbleton: https://play.google.com/store/apps/details?id=com.tessel.tumbleton");
    EXPECT_EQ(told, std::vector<std::string>{"Copied \"Tumbleton\" and the store address to the clipboard"});
}

TEST_F(DesktopAndroidBridgeTest, WithoutThePlugInsClassGetInstanceFails) {
    DesktopAndroidBridge without{{.hasPlugin = false}};
    // The failure comes as an AndroidBridgeError when the plug-in is asked for, not earlier when
    // the bridge is built.
    EXPECT_THROW(without.GetSharePlugin("com.tessel.share.ShareController"), AndroidBridgeError);
}

TEST(DesktopPicturesFolder, TheUsersPicturesFolderElseHomePictures) {
    harness::TestCore core;
    harness::TempFolder home;
    harness::ScopedEnv homeVar("HOME", home.Path().string());
    // Unset, so that xdg-user-dir falls back to .config under the temporary home and reads the
    // file written below.
    harness::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    DesktopAndroidBridge bridge{{.savePictures = true}};
    EXPECT_EQ(bridge.PicturesFolder(), home.Path() / "Pictures") << "no folder of the user's own";

    // Only the rest of the test needs this tool, so the fallback to Pictures is checked before the
    // skip.
    if (system("command -v xdg-user-dir >/dev/null") != 0)
        GTEST_SKIP() << "xdg-user-dir (xdg-user-dirs) is missing";
    fs::create_directories(home.Path() / ".config");
    // $HOME goes into the file as written and is expanded when the folder is looked up. The same
    // bridge then gives a new answer, so the folder is not remembered from the first call.
    home.Write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(bridge.PicturesFolder(), home.Path() / "Bilder");
    harness::ScopedEnv noHome("HOME", std::nullopt);
    // With no home there is nothing to build a path from, and the answer is empty instead of a
    // relative folder.
    EXPECT_EQ(bridge.PicturesFolder(), std::nullopt);
}

}  // namespace
