#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ads/AdClient.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

constexpr const char* StepKey = "desktop-ads";
constexpr const char* OffMessage = "advertising is turned off";

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

class DesktopInterstitial;

// What the frequency caps count, shared by every interstitial of the client.
struct Served {
    int round = 0;  // the game's last word; 0 until it speaks (a test without rounds: no quiet rounds)
    int shownInRound = 0;
    double lastShownAt = -1;  // unscaled game time; below 0 before the first
};

// Why the caps hold a loaded interstitial back now, or empty when it may show.
std::string HeldBack(const AdFrequency& caps, const Served& served) {
    if (served.round > 0 && served.round <= caps.quietRounds)
        return "round " + std::to_string(served.round) + " is one of the profile's first " +
               std::to_string(caps.quietRounds);
    if (served.shownInRound >= caps.perRound)
        return std::to_string(served.shownInRound) + " shown in this round already";
    if (served.lastShownAt >= 0 && Time::unscaledTime - served.lastShownAt + 1e-6 < caps.secondsBetween)
        return "the last was shown " + Seconds(static_cast<float>(Time::unscaledTime - served.lastShownAt)) +
               " ago";
    return {};
}

// What a pending load and a card on screen need of their interstitial, kept apart from it so that a card
// outliving its interstitial (the adapter made a new one) closes without reaching a gone object.
struct Pending {
    DesktopInterstitial* owner;  // cleared when the interstitial goes
    std::string unitId;
    bool requested = false;
    bool loaded = false;
    bool failing = false;  // the client is off: the next step reports the load failed
    double readyAt = 0;    // unscaled game time
};

std::vector<std::weak_ptr<Pending>>& Loads() {
    static std::vector<std::weak_ptr<Pending>> loads;
    return loads;
}

class DesktopInterstitial final : public Interstitial {
public:
    DesktopInterstitial(std::string unitId, std::shared_ptr<const DesktopAdSettings> settings,
                        std::shared_ptr<Served> served)
        : pending_(std::make_shared<Pending>(Pending{this, std::move(unitId)})),
          settings_(std::move(settings)),
          served_(std::move(served)) {
        Loads().push_back(pending_);
    }
    ~DesktopInterstitial() override { pending_->owner = nullptr; }

    void Load() override {
        Pending& p = *pending_;
        p.requested = true;
        p.loaded = false;
        if (!settings_->enabled) {
            Log::Debug("Ad client: off; the interstitial for unit " + p.unitId + " is not loaded");
            p.failing = true;
            return;
        }
        p.readyAt = Time::unscaledTime + settings_->loadSeconds;
        Log::Debug("Ad client: interstitial requested for unit " + p.unitId + ", ready in " +
                   Seconds(settings_->loadSeconds));
    }
    // Loaded and let through by the frequency caps.
    bool IsLoaded() const override {
        if (!pending_->loaded) return false;
        const std::string why = HeldBack(settings_->frequency, *served_);
        if (why.empty()) return true;
        Log::Debug("Ad client: interstitial for unit " + pending_->unitId + " held back: " + why);
        return false;
    }
    void Show() override {
        Pending& p = *pending_;
        if (!IsLoaded()) return;
        p.loaded = false;  // an interstitial is shown once
        p.requested = false;
        ++served_->shownInRound;
        served_->lastShownAt = Time::unscaledTime;
        Log::Debug("Ad client: interstitial shown for unit " + p.unitId);
        if (listener.onOpened) listener.onOpened();
        if (!settings_->card) {
            Closed(pending_);
            return;
        }
        std::weak_ptr<Pending> weak = pending_;
        auto close = [weak] {
            if (!Engine::Cover()) return;  // closed already (the button and the back key in one tick)
            Engine::LowerCover();
            Closed(weak.lock());
        };
        Engine::RaiseCover("Advert", [card = settings_->card, close](Scene& cover) { card(cover, close); });
    }

    // Fires the notifications that are due (once a tick).
    static void Step() {
        auto& loads = Loads();
        std::erase_if(loads, [](const std::weak_ptr<Pending>& w) { return w.expired(); });
        // By index up to the count at the start: a notification may make interstitials, which join the
        // end. (No copy of the list: an idle tick allocates nothing.)
        const size_t count = loads.size();
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Pending> p = loads[i].lock();
            if (!p || !p->owner || !p->requested || p->loaded) continue;
            if (p->failing) {
                p->failing = false;
                p->requested = false;
                if (p->owner->listener.onFailedToLoad) p->owner->listener.onFailedToLoad(OffMessage);
            } else if (Time::unscaledTime + 1e-6 >= p->readyAt) {
                p->loaded = true;
                Log::Debug("Ad client: interstitial for unit " + p->unitId + " loaded");
                if (p->owner->listener.onLoaded) p->owner->listener.onLoaded();
            }
        }
    }

private:
    static void Closed(const std::shared_ptr<Pending>& p) {
        Log::Debug("Ad client: interstitial closed");
        if (p && p->owner && p->owner->listener.onClosed) p->owner->listener.onClosed();
    }

    std::shared_ptr<Pending> pending_;
    std::shared_ptr<const DesktopAdSettings> settings_;  // the client's
    std::shared_ptr<Served> served_;                     // the client's
};

class DesktopAdClient final : public AdClient {
public:
    explicit DesktopAdClient(DesktopAdSettings settings)
        : settings_(std::make_shared<const DesktopAdSettings>(std::move(settings))) {}
    void RequestBanner(const std::string& unitId, AdSize size, AdPosition position) override {
        Log::Debug(std::string("Ad client: ") + (settings_->enabled ? "" : "off; ") +
                   "banner requested for unit " + unitId + " (size " +
                   std::to_string(static_cast<int>(size)) + ", position " +
                   std::to_string(static_cast<int>(position)) + "); the desktop shows no banner");
    }
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override {
        Engine::AddSystem(Engine::Phase::AfterRoutines, StepKey, [](Scene&) { DesktopInterstitial::Step(); });
        return std::make_unique<DesktopInterstitial>(unitId, settings_, served_);
    }
    void NoteRound(int round) override {
        if (round == served_->round) return;
        served_->round = round;
        served_->shownInRound = 0;
    }

private:
    std::shared_ptr<const DesktopAdSettings> settings_;
    std::shared_ptr<Served> served_ = std::make_shared<Served>();
};

std::unique_ptr<AdClient>& Installed() {
    static std::unique_ptr<AdClient> client;
    return client;
}

}  // namespace

AdClient& AdClient::Get() {
    if (!Installed()) Installed() = MakeDesktopAdClient();
    return *Installed();
}

void AdClient::Install(std::unique_ptr<AdClient> client) {
    Installed() = std::move(client);
}

std::unique_ptr<AdClient> MakeDesktopAdClient(DesktopAdSettings settings) {
    return std::make_unique<DesktopAdClient>(std::move(settings));
}

}  // namespace engine
