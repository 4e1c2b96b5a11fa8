#include "round/RoundAds.h"

#include "platform/ads/AdClient.h"
#include "platform/core/Log.h"

RoundAds::RoundAds() = default;
RoundAds::~RoundAds() = default;

void RoundAds::RequestInterstitial() {
    // A fresh interstitial for every request: the client's objects are one-shot, like a phone's.
    interstitial = engine::AdClient::Get().CreateInterstitial(unitId);
    if (interstitial) interstitial->Load();
    engine::Log::Debug("ad loadedddddddddd  ");
}

void RoundAds::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        // The next request makes a new one; this one stays until then and the one after.
        shown = std::move(interstitial);
    }
    engine::Log::Debug("ad shownnnnnnnnnnn  ");
}
