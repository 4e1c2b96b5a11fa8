#include "social/ShareApp.h"

#include "daily/DailyFarm.h"
#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "social/SocialConfig.h"

namespace tumbleton {

ShareApp::ShareApp()
    : body(SocialConfig::Shared().storePage), developerPage(SocialConfig::Shared().developerPage) {}

void ShareApp::shareText() {
    // After a daily farm, the invitation tells how the day's round went.
    const std::string& daily = tumbleton::DailyFarm::ShareText();
    try {
        engine::AndroidBridge::Get().SendText(subject, daily.empty() ? body : daily + "\n" + body);
    } catch (const engine::AndroidBridgeError& e) {
        engine::Log::Error(std::string("share: ") + e.what());
    }
}

void ShareApp::rate() {
    engine::Device::OpenURL(SocialConfig::Shared().storePage);
}

void ShareApp::MoreGames() {
    engine::Device::OpenURL(developerPage);
}

void ShareApp::Quit() {
    engine::Device::RequestQuit();
}

}  // namespace tumbleton
