// The social settings ("social.json") on any file. Whatever the file says, the addresses the game opens
// are web or store addresses, the advert's load time is a number of seconds the client can wait, the
// banner's size is one the adapter knows, and the units are named.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "social/SocialConfig.h"

using namespace tumbleton;

namespace {

bool IsAddress(const std::string& text) {
    for (std::string_view scheme : {"https://", "http://", "market://"})
        if (text.size() > scheme.size() && text.compare(0, scheme.size(), scheme) == 0) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::LogOfOneInput log;
    static const auto file = fuzz::Scratch() / "social.json";
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    const SocialConfig config = SocialConfig::Load(file);
    fuzz::Check(IsAddress(config.storePage), "the store page is no address to open");
    fuzz::Check(IsAddress(config.developerPage), "the developer page is no address to open");
    fuzz::Check(!config.sharePlugin.empty(), "the share plug-in has no class");
    const float seconds = config.ads.interstitialLoadSeconds;
    fuzz::Check(std::isfinite(seconds) && seconds >= 0 && seconds <= 60,
                "the advert's load time is out of range");
    fuzz::Check(config.ads.bannerAdType >= 0 && config.ads.bannerAdType <= 4, "the banner's size is unknown");
    fuzz::Check(!config.ads.bannerAdId.empty() && !config.ads.interstitialAdId.empty(),
                "an advert unit is unnamed");
    return 0;
}
