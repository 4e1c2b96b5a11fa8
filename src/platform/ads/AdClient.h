#pragma once
// The advertising client the game's advertising adapter talks to: a banner and full-screen
// interstitials. Loading happens "in the background": the client reports back through the listener,
// always on the main thread (delivered during a later tick), and nothing in the game waits for it.
// The desktop client shows nothing; it logs what it was asked and reports a load as done a few ticks
// later, so the adapter's ready/not-ready paths behave as on a phone.

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdSize { SmartBanner, Banner320x50, MRect300x250, Banner468x60, LeaderBoard728x90 };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdListener {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void()> onLeftApplication;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    AdListener listener;
};

class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void RequestBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;

    // The process-wide client (the desktop client unless a platform installs another).
    static AdClient& Get();
    static void Install(std::unique_ptr<AdClient> client);
};

// The desktop stand-in: logs requests, "loads" an interstitial after `loadTicks` frame ticks.
std::unique_ptr<AdClient> MakeDesktopAdClient(int loadTicks = 30);

}  // namespace engine
