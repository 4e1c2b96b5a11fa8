#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

class DesktopSharePlugin final : public SharePlugin {
public:
    explicit DesktopSharePlugin(DesktopAndroidBridge& bridge) : bridge_(bridge) {}
    void SetActivity() override {
        bridge_.activitySet = true;
        Log::Debug("Android: setActivity");
    }
    void ShareImage(const std::string& pngBase64) override {
        Log::Debug("Android: shareImage with " + std::to_string(pngBase64.size()) + " characters");
        bridge_.sharedImages.push_back(pngBase64);
    }

private:
    DesktopAndroidBridge& bridge_;
};

std::unique_ptr<AndroidBridge>& Slot() {
    static std::unique_ptr<AndroidBridge> bridge;
    return bridge;
}

}  // namespace

std::unique_ptr<SharePlugin> DesktopAndroidBridge::GetSharePlugin(const std::string& controllerClass) {
    Log::Debug("Android: getInstance of " + controllerClass);
    return std::make_unique<DesktopSharePlugin>(*this);
}

void DesktopAndroidBridge::SendText(const std::string& subject, const std::string& text) {
    Log::Debug("Android: send action, subject \"" + subject + "\"");
    sentTexts.emplace_back(subject, text);
}

AndroidBridge& AndroidBridge::Get() {
    if (!Slot()) Slot() = std::make_unique<DesktopAndroidBridge>();
    return *Slot();
}

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    Slot() = std::move(bridge);
}

}  // namespace engine
