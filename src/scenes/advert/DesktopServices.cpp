/*
 * Turns the advert settings into a plain value and installs the engine's desktop advertising
 * client and Android bridge from it. From sets only the advert fields; the picture fields keep
 * their defaults, so a caller who wants others must set them before Install copies them into the
 * bridge.
 */
#include "scenes/advert/DesktopServices.h"

#include <memory>

#include "platform/ads/AdClient.h"
#include "platform/android/AndroidBridge.h"
#include "scenes/advert/HouseAdvert.h"
#include "social/SocialConfig.h"
#include "social/Toast.h"

namespace tumbleton {

DesktopServices DesktopServices::From(const AdsConfig& ads, bool noAds) {
    // The command line can only turn adverts off: noAds wins over enabled settings, but its
    // absence does not revive disabled ones.
    return {.adsOn = ads.enabled && !noAds,
            .adSeconds = ads.interstitialLoadSeconds,
            .adFrequency = ads.frequency};
}

void DesktopServices::Install() const {
    engine::AdClient::Install(engine::MakeDesktopAdClient(
        {.enabled = adsOn, .loadSeconds = adSeconds, .frequency = adFrequency, .card = BuildHouseAdvert}));
    engine::AndroidBridge::Install(std::make_unique<engine::DesktopAndroidBridge>(
        engine::DesktopBridgeSettings{.savePictures = savePictures,
                                      .picturesFolder = picturesFolder,
                                      .tell = [](const std::string& text) { Toast::Show(text); }}));
}

}  // namespace tumbleton
