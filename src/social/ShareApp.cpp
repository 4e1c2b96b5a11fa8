/*
 * Hands the invitation and the store addresses to the platform and turns each failure into a
 * notice. The failing paths go through Unopened, which logs the address first, then tries the
 * clipboard, and returns the text for the toast.
 */
#include "social/ShareApp.h"

#include "daily/DailyFarm.h"
#include "platform/android/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "social/SocialConfig.h"
#include "social/Toast.h"

namespace tumbleton {

ShareApp::ShareApp()
    : body(SocialConfig::Shared().storePage), developerPage(SocialConfig::Shared().developerPage) {}

void ShareApp::shareText() {
    // After a daily farm, the invitation tells how the day's round went.
    const std::string& daily = tumbleton::DailyFarm::ShareText();
    try {
        // The day's result goes on a line of its own above the body; with no daily text the body
        // is sent alone.
        engine::AndroidBridge::Get().SendText(subject, daily.empty() ? body : daily + "\n" + body);
    } catch (const engine::AndroidBridgeError& e) {
        // The bridge reports failure by throwing. It is caught here so that a failed share ends in
        // a notice and does not leave the button's handler.
        engine::Log::Error(std::string("share: ") + e.what());
        Toast::Show(Unopened("Could not share the invitation", body));
    }
}

void ShareApp::rate() {
    // Read from the settings, not from body, so changing the invitation's text does not change the
    // page opened for rating.
    const std::string& page = SocialConfig::Shared().storePage;
    if (!engine::Device::OpenURL(page)) Toast::Show(Unopened("Could not open the store page", page));
}

void ShareApp::MoreGames() {
    if (!engine::Device::OpenURL(developerPage))
        Toast::Show(Unopened("Could not open the makers' page", developerPage));
}

std::string ShareApp::Unopened(const std::string& what, const std::string& address) {
    // The address where the player can take it from: the clipboard, else the log.
    engine::Log::Error(what + ": " + address);
    if (engine::Device::SetClipboardText(address)) return what + ": the address is on the clipboard";
    return what + ": the address is in the log";
}

void ShareApp::Quit() {
    engine::Device::RequestQuit();
}

}  // namespace tumbleton
