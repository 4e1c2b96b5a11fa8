/*
 * Keeps one adapter alive across scenes and passes banner and interstitial requests to the ad
 * client. Ensure creates the adapter and fills in its ids, waking makes it the shared Instance,
 * and the banner request at start uses those ids. An interstitial is requested first and shown by
 * a later call once it has loaded.
 */
#include "social/AdsAdapter.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "profile/Attributes.h"
#include "social/SocialConfig.h"

namespace tumbleton {

namespace {

engine::AdSize SizeOf(BannerAdType type) {
    switch (type) {
        case BannerAdType::Universal_Banner_320x50:
            return engine::AdSize::Banner320x50;
        case BannerAdType::Tablets_IAB_MRect_300x250:
            return engine::AdSize::MRect300x250;
        case BannerAdType::Tablets_IAB_Banner_468x60:
            return engine::AdSize::Banner468x60;
        case BannerAdType::Tablets_IAB_LeaderBoard_728x90:
            return engine::AdSize::LeaderBoard728x90;
        case BannerAdType::SmartBanner:
            // Ensure casts the configured value to the enum, so a value that matches no case
            // leaves the switch as well and gets the smart size.
            break;
    }
    return engine::AdSize::SmartBanner;
}

}  // namespace

AdsAdapter::AdsAdapter() = default;
AdsAdapter::~AdsAdapter() = default;

void AdsAdapter::Awake() {
    gameObject().DontDestroyOnLoad();
    // Awake runs only on an active object, so an adapter that wakes is the one in use.
    Instance.Fill(*this);
}

void AdsAdapter::Start() {
    engine::AdClient::Get().RequestBanner(bannerAdId, SizeOf(bannerAdType), bannerAdLayoutType);
}

int AdsAdapter::RoundOfProfile() {
    // With 4 rounds finished this gives 5.
    return static_cast<int>(Attributes::roundsPlayed) + 1;
}

void AdsAdapter::RequestInterstitial() {
    engine::AdClient::Get().NoteRound(RoundOfProfile());
    // The one showing stays alive until the next request replaces it in turn.
    if (interstitial_) shown_ = std::move(interstitial_);
    interstitial_ = engine::AdClient::Get().CreateInterstitial(interstitialAdId);
    // Without a new interstitial the member stays empty, and ShowInterstitial then only logs.
    if (!interstitial_) return;
    // Attached before Load, so that a notification sent during loading finds its handler.
    Listen(*interstitial_);
    interstitial_->Load();
}

void AdsAdapter::ShowInterstitial() {
    engine::AdClient::Get().NoteRound(RoundOfProfile());
    if (interstitial_ && interstitial_->IsLoaded())
        interstitial_->Show();
    else
        engine::Log::Debug("Interstitial is not ready yet");
}

// The handlers capture nothing, so they do not depend on the adapter's lifetime; the count they
// raise is static.
void AdsAdapter::Listen(engine::Interstitial& ad) {
    ad.listener.onLoaded = [] { engine::Log::Debug("Ads: interstitial loaded"); };
    ad.listener.onFailedToLoad = [](const std::string& message) {
        engine::Log::Debug("Ads: interstitial failed to load: " + message);
    };
    ad.listener.onOpened = [] {
        ++shownCount;
        engine::Log::Debug("Ads: interstitial opened");
    };
    ad.listener.onClosed = [] { engine::Log::Debug("Ads: interstitial closed"); };
    ad.listener.onLeftApplication = [] { engine::Log::Debug("Ads: interstitial left the app"); };
}

AdsAdapter& AdsAdapter::Ensure(engine::Scene& scene, const AdsConfig& config) {
    // An adapter already in use keeps its own ids, and config is not read.
    if (Instance) return *Instance;
    auto& adapter = scene.CreateObject("AdsAdapter").AddComponent<AdsAdapter>();
    // Awake reads none of these fields, but Start needs them for the banner.
    adapter.bannerAdId = config.bannerAdId;
    adapter.bannerAdType = static_cast<BannerAdType>(config.bannerAdType);
    adapter.bannerAdLayoutType = config.bannerAdLayoutType;
    adapter.interstitialAdId = config.interstitialAdId;
    return adapter;
}

}  // namespace tumbleton
