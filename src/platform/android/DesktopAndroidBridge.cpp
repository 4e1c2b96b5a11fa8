/*
 * Records and carries out the game's shares in one process-wide bridge held in Slot(). An image
 * share runs from the plug-in object back into its bridge, which notes it and then decodes,
 * checks, names and writes the picture; a text share goes straight to the clipboard. Failed saves
 * and a refused clipboard end in the log or a notice instead of an AndroidBridgeError, which is
 * kept for a plug-in set as absent. Install a configured bridge before the first Get(), since the
 * default one has savePictures off.
 */
#include <openssl/evp.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Device.h"
#include "platform/device/OutputFile.h"
#include "platform/device/Spawn.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

class DesktopActivity final : public AndroidObject {};

// Keeps a plain reference to the bridge that made it, so it must not be used once Install() has
// replaced that bridge.
class DesktopSharePlugin final : public SharePlugin {
public:
    explicit DesktopSharePlugin(DesktopAndroidBridge& bridge) : bridge_(bridge) {}
    void SetActivity(const AndroidObject&) override {
        bridge_.activitySet = true;
        Log::Debug("Android: setActivity");
    }
    void ShareImage(const std::string& pngBase64) override {
        // The picture is logged by length only: it is a whole screen.
        Log::Debug("Android: shareImage with " + std::to_string(pngBase64.size()) + " characters");
        // Count and text are recorded before saving, so they are there even when saving is off or
        // fails.
        ++bridge_.imagesShared;
        bridge_.lastImage = pngBase64;
        bridge_.SavePicture(pngBase64);
    }

private:
    DesktopAndroidBridge& bridge_;
};

// Standard padded Base64 to bytes; nullopt for text that is not.
std::optional<std::string> FromBase64(const std::string& text) {
    // Padded Base64 comes in groups of four characters, each giving three bytes, which also sizes
    // the buffer below.
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts the padding as bytes.
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++padding;
    if (padding > 2) return std::nullopt;
    // "QQ==" decodes to n = 3 with two padding characters, leaving the single byte "A"; "QUI="
    // leaves two.
    bytes.resize(static_cast<size_t>(n) - padding);
    return bytes;
}

// "Tumbleton 2026-12-24 12-31-04.png" in local time, with " (2)" and on when that name is taken.
fs::path NewPictureName(const fs::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    const std::string base = std::string("Tumbleton ") + stamp;
    fs::path file = folder / (base + ".png");
    std::error_code ec;
    // On an error exists() returns false, so the loop ends with the current name instead of
    // running on.
    for (int n = 2; fs::exists(file, ec); ++n) file = folder / (base + " (" + std::to_string(n) + ").png");
    return file;
}

// The path as the player knows it: the home folder as "~".
std::string Shown(const fs::path& file) {
    const char* home = std::getenv("HOME");
    const std::string text = file.string();
    if (home && *home) {
        // The closing slash keeps a sibling folder out: with the home "/home/user",
        // "/home/user2/a.png" is shown in full.
        const std::string prefix = fs::path(home).string() + "/";
        if (text.rfind(prefix, 0) == 0) return "~/" + text.substr(prefix.size());
    }
    return text;
}

// A local static is built on first use, so Get() and Install() work however early they are called.
std::unique_ptr<AndroidBridge>& Slot() {
    static std::unique_ptr<AndroidBridge> bridge;
    return bridge;
}

}  // namespace

DesktopAndroidBridge::DesktopAndroidBridge(DesktopBridgeSettings settings) : settings_(std::move(settings)) {}

std::shared_ptr<AndroidObject> DesktopAndroidBridge::CurrentActivity() {
    return std::make_shared<DesktopActivity>();
}

std::unique_ptr<SharePlugin> DesktopAndroidBridge::GetSharePlugin(const std::string& controllerClass) {
    Log::Debug("Android: getInstance of " + controllerClass);
    if (!settings_.hasPlugin)
        throw AndroidBridgeError("java.lang.ClassNotFoundException: " + controllerClass);
    return std::make_unique<DesktopSharePlugin>(*this);
}

void DesktopAndroidBridge::SendText(const std::string& subject, const std::string& text) {
    Log::Debug("Android: send action, subject \"" + subject + "\"");
    sentTexts.emplace_back(subject, text);
    // The desktop's nearest thing to a phone's share sheet: the text on the clipboard, ready to paste.
    if (Device::SetClipboardText(subject + ": " + text)) {
        Tell("Copied \"" + subject + "\" and the store address to the clipboard");
        return;
    }
    Log::Error("share: the clipboard refused the invitation: " + subject + ": " + text);
    Tell("Could not copy the invitation: the store address is in the log");
}

std::optional<fs::path> DesktopAndroidBridge::PicturesFolder() {
    // A folder from the settings wins even without HOME; the other two choices need HOME to be
    // set.
    if (settings_.picturesFolder) return settings_.picturesFolder;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    // xdg-user-dir prints the home folder itself for a user without a pictures folder of their own.
    if (auto named = Spawn::Output("xdg-user-dir", {"PICTURES"})) {
        while (!named->empty() && (named->back() == '\n' || named->back() == '\r')) named->pop_back();
        const fs::path folder(*named);
        // Empty output gives an empty path, which is not absolute, so it falls through to the
        // default as well.
        if (folder.is_absolute() && folder != fs::path(home)) return folder;
    }
    return fs::path(home) / "Pictures";
}

std::optional<fs::path> DesktopAndroidBridge::SavePicture(const std::string& pngBase64) {
    if (!settings_.savePictures) return std::nullopt;
    const std::optional<std::string> png = FromBase64(pngBase64);
    // Checked before any folder is touched, so bad input creates nothing on disk.
    if (!png || png->compare(0, PngSignature.size(), PngSignature) != 0) {
        Log::Error("share: the picture handed over is not a PNG in Base64; nothing is saved");
        return std::nullopt;
    }
    const std::optional<fs::path> folder = PicturesFolder();
    std::error_code ec;
    // The result of create_directories is ignored on purpose: it returns false for a folder that
    // already exists. Whether a directory is there afterwards decides.
    if (!folder || (fs::create_directories(*folder, ec), !fs::is_directory(*folder, ec))) {
        Log::Error("share: no pictures folder to save the picture in");
        Tell("Could not save the picture: no pictures folder");
        return std::nullopt;
    }
    // A picture a killed share left half written is removed, by the pictures' own pattern only.
    AtomicFile::RemoveStaleTemporaries(*folder, "Tumbleton ", true);
    const fs::path file = NewPictureName(*folder);
    std::string error;
    if (!OutputFile::Write(file, *png, error)) {
        Log::Error("share: " + error);
        Tell("Could not save the picture in " + Shown(*folder));
        return std::nullopt;
    }
    Log::Debug("share: picture saved to " + file.string());
    Tell("Picture saved to " + Shown(file));
    return file;
}

void DesktopAndroidBridge::Tell(const std::string& text) {
    notices.push_back(text);
    if (settings_.tell) settings_.tell(text);
}

AndroidBridge& AndroidBridge::Get() {
    if (!Slot()) Slot() = std::make_unique<DesktopAndroidBridge>();
    return *Slot();
}

// Destroys the previous bridge, so references from an earlier Get() end here. After installing
// null, the next Get() makes a default bridge.
void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    Slot() = std::move(bridge);
}

}  // namespace engine
