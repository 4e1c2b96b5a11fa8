#pragma once
// The social side's authored settings, read from "social.json" in the asset folder: the store addresses
// that sharing, rating and "more games" use, the share plug-in's class, whether the network is taken as
// the device reports it or fixed, and the advertising client's units and desktop behaviour. A missing
// or unreadable file, or a setting missing or out of form, is reported through CatalogueProblems, and
// the start check stops the game on it; the values below only keep a tool or test that reads a bad file
// going.
//
//   const SocialConfig& config = SocialConfig::Shared();
//   engine::Device::OpenURL(config.storePage);

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ads/AdClient.h"

namespace tumbleton {

struct AdsConfig final {
    bool enabled = true;                   // false: the same calls, no advert shown
    float interstitialLoadSeconds = 2.0f;  // how long the desktop client takes to load one
    std::string bannerAdId = "tumbleton-banner";
    int bannerAdType = 0;  // BannerAdType
    engine::AdPosition bannerAdLayoutType = engine::AdPosition::Bottom;
    std::string interstitialAdId = "tumbleton-interstitial";
    // "noInterstitialRounds", "interstitialsPerRound", "secondsBetweenInterstitials": the desktop
    // client's caps, the way advertising services apply them to a new player.
    engine::AdFrequency frequency;
};

struct SocialConfig final {
    std::string storePage = "https://play.google.com/store/apps/details?id=com.tessel.tumbleton";
    std::string developerPage = "https://play.google.com/store/apps/developer?id=Tessel";
    std::string sharePlugin = "com.tessel.share.ShareController";
    std::optional<bool> reachable;  // "network": "online" or "offline"; nullopt ("device") asks the device
    AdsConfig ads;

    static SocialConfig Load(const std::filesystem::path& file);
    // Read from the asset folder on first use.
    static const SocialConfig& Shared();
};

}  // namespace tumbleton
