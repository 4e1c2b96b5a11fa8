#pragma once
// What the game asks of Android: the current activity (the engine's player class publishes it), the
// native share plug-in (a controller class with a static "getInstance", and "setActivity" /
// "shareImage" on its instance) and the platform's send action (an Intent with ACTION_SEND, type
// "text/plain", EXTRA_SUBJECT and EXTRA_TEXT, started from the current activity). A failure inside the
// bridge is thrown as AndroidBridgeError; the game catches it at its edge and logs it.
//
// On the desktop a stand-in answers (DesktopAndroidBridge): the shared picture is written to the
// player's pictures folder, the shared text goes to the clipboard, and the player is told so on screen.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AndroidBridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A handle to an object on the Android side (the activity), held by the game and handed back.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;
};

// The share plug-in's controller instance.
class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    virtual void SetActivity(const AndroidObject& activity) = 0;  // "setActivity"
    virtual void ShareImage(const std::string& pngBase64) = 0;    // "shareImage"
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual std::shared_ptr<AndroidObject> CurrentActivity() = 0;
    // "getInstance" of the plug-in's controller class; throws when the class is not there.
    virtual std::unique_ptr<SharePlugin> GetSharePlugin(const std::string& controllerClass) = 0;
    // The send action with a subject and a text.
    virtual void SendText(const std::string& subject, const std::string& text) = 0;

    static AndroidBridge& Get();
    static void Install(std::unique_ptr<AndroidBridge> bridge);
};

struct DesktopBridgeSettings {
    // Write shared pictures to the pictures folder (the game does; tests keep them in memory).
    bool savePictures = false;
    // Where pictures go; by default `xdg-user-dir PICTURES`, else $HOME/Pictures.
    std::optional<std::filesystem::path> picturesFolder;
    // Whether the plug-in's class is there (a device without it throws from getInstance).
    bool hasPlugin = true;
    // Tells the player something on screen (where a picture went, what the clipboard holds).
    std::function<void(const std::string&)> tell;
};

// The desktop stand-in, and what it was handed.
class DesktopAndroidBridge final : public AndroidBridge {
public:
    explicit DesktopAndroidBridge(DesktopBridgeSettings settings = {});

    std::shared_ptr<AndroidObject> CurrentActivity() override;
    std::unique_ptr<SharePlugin> GetSharePlugin(const std::string& controllerClass) override;
    void SendText(const std::string& subject, const std::string& text) override;

    // The picture of a share: decoded from Base64, checked to be a PNG and written to the pictures
    // folder under a new name; the player is told where. The file, or nullopt when it was not written.
    std::optional<std::filesystem::path> SavePicture(const std::string& pngBase64);
    // The folder SavePicture writes to; nullopt when there is no home folder to find it in.
    std::optional<std::filesystem::path> PicturesFolder();

    int imagesShared = 0;
    std::string lastImage;  // the Base64 text of the last share
    std::vector<std::pair<std::string, std::string>> sentTexts;
    std::vector<std::string> notices;  // what the player was told, oldest first
    bool activitySet = false;

private:
    void Tell(const std::string& text);

    DesktopBridgeSettings settings_;
};

}  // namespace engine
