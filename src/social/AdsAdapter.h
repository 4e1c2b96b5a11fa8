#pragma once
// AdsAdapter: the one way the game reaches the advertising client. It lives on an object that survives
// scene loads, made by the first scene that needs it (Ensure), so one adapter serves the app's run. At
// its start it asks for the banner; the social popup and the round ask it for interstitials:
//
//   AdsAdapter::Instance->RequestInterstitial();   // load the next one in the background
//   AdsAdapter::Instance->ShowInterstitial();      // show it if it has loaded
//
// Nothing in the game waits for an advertisement: a show without a loaded interstitial only logs
// "Interstitial is not ready yet", and the client's notifications are only logged. Before each request
// and show it tells the client which of the profile's rounds is on (the finished ones and one), so the
// client's frequency caps (none in the first rounds, one a round, minutes between two) count by it.

#include <memory>
#include <string>

#include "platform/ads/AdClient.h"
#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace engine {
class Scene;
}

namespace tumbleton {

struct AdsConfig;

// The banner's size: the client's smart size, or a fixed one.
enum class BannerAdType {
    SmartBanner = 0,
    Universal_Banner_320x50 = 1,
    Tablets_IAB_MRect_300x250 = 2,
    Tablets_IAB_Banner_468x60 = 3,
    Tablets_IAB_LeaderBoard_728x90 = 4,
};

class AdsAdapter final : public engine::Component {
public:
    // The adapter in use: set when it wakes, on an active object.
    static inline engine::Slot<AdsAdapter> Instance;

    std::string bannerAdId;
    BannerAdType bannerAdType = BannerAdType::SmartBanner;
    engine::AdPosition bannerAdLayoutType = engine::AdPosition::Bottom;
    std::string interstitialAdId;

    // Survives scene loads; becomes Instance.
    void Awake() override;
    // The banner, with a default request.
    void Start() override;

    // A new interstitial for interstitialAdId, replacing the one before, and its load.
    void RequestInterstitial();
    // Shows the current interstitial if it has loaded; otherwise "Interstitial is not ready yet".
    void ShowInterstitial();

    // Interstitials that opened in this run of the app (the bot's summary counts them by round).
    static int ShownCount() { return shownCount; }
    // The profile's round for the client's caps: the rounds finished and the one on or about to start.
    static int RoundOfProfile();

    // The adapter of the run: the one that survived from an earlier scene, or a new one made in `scene`
    // with the units of `config`.
    static AdsAdapter& Ensure(engine::Scene& scene, const AdsConfig& config);

    AdsAdapter();
    ~AdsAdapter() override;

private:
    void Listen(engine::Interstitial& ad);

    std::unique_ptr<engine::Interstitial> interstitial_;  // the one requested last
    std::unique_ptr<engine::Interstitial> shown_;         // kept while it may still be on screen
    static inline int shownCount = 0;
};

}  // namespace tumbleton
