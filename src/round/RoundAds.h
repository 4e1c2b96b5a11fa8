#pragma once
// RoundAds: the round's advertising adapter for full-screen interstitials. A request loads the next
// one in the background; a show displays the loaded one, or nothing when none has loaded yet. Nothing
// in the round waits for an advertisement, and a failed load only leaves the next show empty.

#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace engine {
class Interstitial;
}

class RoundAds final : public engine::Component {
public:
    std::string unitId;  // the interstitial unit; authored

    // Starts loading the next interstitial; logs "ad loadedddddddddd  ".
    void RequestInterstitial();
    // Shows the loaded interstitial if there is one; logs "ad shownnnnnnnnnnn  ".
    void ShowInterstitial();

    RoundAds();
    ~RoundAds() override;

private:
    std::unique_ptr<engine::Interstitial> interstitial;  // the one being loaded, or loaded
    std::unique_ptr<engine::Interstitial> shown;         // kept alive while it may still be on screen
};
