#pragma once
// What the game asks of Android: the native share plug-in (a controller class with a static
// "getInstance", and "setActivity" / "shareImage" on the instance) and the platform's send action.
// On the desktop the stand-in logs every call and keeps what was shared, so tests can read it; the
// screenshot text is logged by length only (it is a whole picture).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A failure inside the bridge; the game lets it reach the engine's error log.
struct AndroidBridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    virtual void SetActivity() = 0;                             // "setActivity" with the current activity
    virtual void ShareImage(const std::string& pngBase64) = 0;  // "shareImage"
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    // "getInstance" of the plug-in's controller class; nullptr when the class is not there.
    virtual std::unique_ptr<SharePlugin> GetSharePlugin(const std::string& controllerClass) = 0;
    // Android's send action (ACTION_SEND, text/plain) with a subject and a text.
    virtual void SendText(const std::string& subject, const std::string& text) = 0;

    static AndroidBridge& Get();
    static void Install(std::unique_ptr<AndroidBridge> bridge);
};

// The desktop stand-in and what it recorded.
class DesktopAndroidBridge final : public AndroidBridge {
public:
    std::unique_ptr<SharePlugin> GetSharePlugin(const std::string& controllerClass) override;
    void SendText(const std::string& subject, const std::string& text) override;

    std::vector<std::string> sharedImages;
    std::vector<std::pair<std::string, std::string>> sentTexts;
    bool activitySet = false;
};

}  // namespace engine
