#pragma once

// The desktop's stand-ins for a phone's services, as the game uses them: the advertising client showing
// the house advert (or turned off: --no-ads, or "enabled": false in social.json) and the Android bridge
// that saves shared pictures in the pictures folder and tells the player on screen.

#include <filesystem>
#include <optional>

#include "platform/ads/AdClient.h"

namespace tumbleton {

struct AdsConfig;

struct DesktopServices {
    bool adsOn = true;
    float adSeconds = 2.f;  // an interstitial's load
    engine::AdFrequency adFrequency;
    bool savePictures = true;
    // Where shared pictures go; unset: the player's pictures folder. A headless run, or one with its own
    // data folder, keeps them under that folder instead (App), so a test or a bot never writes elsewhere.
    std::optional<std::filesystem::path> picturesFolder;

    // From the social settings, with the command line's word on adverts.
    static DesktopServices From(const AdsConfig& ads, bool noAds);
    void Install() const;
};

}  // namespace tumbleton
