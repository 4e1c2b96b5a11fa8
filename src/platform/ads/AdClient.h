#pragma once
// The advertising client the game's advertising adapter talks to: a banner and full-screen
// interstitials. Loading happens in the background: the client reports back through the listener,
// always on the main thread and during a later tick, and nothing in the game waits for it.
//
//   auto ad = AdClient::Get().CreateInterstitial("unit");
//   ad->listener.onLoaded = [] { ... };
//   ad->Load();                // some ticks later: onLoaded, or onFailedToLoad with a message
//   if (ad->IsLoaded()) ad->Show();   // onOpened; onClosed once the player dismisses it
//
// The desktop client stands in for a phone's advertising service. It has no banner to show (a strip at
// the window's edge would cover the menu's navigation bar), so a banner request is logged and nothing
// more. An interstitial loads after a short delay of game time and shows as a full-screen card that
// the scene layer draws (the house advert), as an engine cover: the game stands still under it until
// the player closes it. Turned off (--no-ads), it takes every call the same way, shows nothing and
// reports every load as failed.
//
// Like a phone's advertising service, the desktop client caps how often it serves interstitials
// (AdFrequency): none in a profile's first rounds, a few at most in one round, and a stretch of play
// between two. An interstitial held back by a cap reads as not loaded, so the caller's readiness check
// says it is not ready; the cap counts rounds by the game's word (NoteRound).

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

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
    // Shows a loaded interstitial once; does nothing for one not loaded.
    virtual void Show() = 0;
    AdListener listener;
};

class AdClient {
public:
    virtual ~AdClient() = default;
    virtual void RequestBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;
    // Which of the player's rounds is on or about to start (1 for a profile's first), for frequency caps.
    virtual void NoteRound(int round) { (void)round; }

    // The process-wide client (the desktop client unless a platform installs another).
    static AdClient& Get();
    static void Install(std::unique_ptr<AdClient> client);
};

// The caps on interstitials shown, the way advertising services apply them.
struct AdFrequency {
    int quietRounds = 3;           // nothing is served in the profile's first rounds
    int perRound = 1;              // at most this many shown in one round
    float secondsBetween = 180.f;  // game time (adverts on screen not counted) from one shown to the next
};

struct DesktopAdSettings {
    bool enabled = true;      // off: the same calls, nothing shown, every load fails
    float loadSeconds = 2.f;  // game time from a request to its interstitial being ready
    AdFrequency frequency;
    // Builds the card an interstitial shows as, into the cover's scene; `close` takes it away (the close
    // button and the back key call it). Without a card, a shown interstitial opens and closes at once.
    std::function<void(Scene& cover, std::function<void()> close)> card;
};

std::unique_ptr<AdClient> MakeDesktopAdClient(DesktopAdSettings settings = {});

}  // namespace engine
