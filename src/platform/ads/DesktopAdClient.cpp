
#include "platform/ads/AdClient.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

class DesktopInterstitial final : public Interstitial {
public:
    DesktopInterstitial(std::string unitId, int loadTicks)
        : unitId_(std::move(unitId)), loadTicks_(loadTicks) {}

    void Load() override {
        Log::Debug("Ads: interstitial requested for unit " + unitId_);
        requestedAt_ = Time::frameCount;
        requested_ = true;
    }
    bool IsLoaded() const override { return requested_ && Time::frameCount - requestedAt_ >= loadTicks_; }
    void Show() override {
        if (!IsLoaded()) return;
        Log::Debug("Ads: interstitial shown for unit " + unitId_);
        requested_ = false;  // an interstitial is shown once
        if (listener.onOpened) listener.onOpened();
        if (listener.onClosed) listener.onClosed();
    }

private:
    std::string unitId_;
    long requestedAt_ = 0;
    int loadTicks_;
    bool requested_ = false;
};

class DesktopAdClient final : public AdClient {
public:
    explicit DesktopAdClient(int loadTicks) : loadTicks_(loadTicks) {}
    void RequestBanner(const std::string& unitId, AdSize size, AdPosition position) override {
        Log::Debug("Ads: banner requested for unit " + unitId + " (size " +
                   std::to_string(static_cast<int>(size)) + ", position " +
                   std::to_string(static_cast<int>(position)) + ")");
    }
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override {
        return std::make_unique<DesktopInterstitial>(unitId, loadTicks_);
    }

private:
    int loadTicks_;
};

std::unique_ptr<AdClient>& Slot() {
    static std::unique_ptr<AdClient> client;
    return client;
}

}  // namespace

AdClient& AdClient::Get() {
    if (!Slot()) Slot() = MakeDesktopAdClient();
    return *Slot();
}

void AdClient::Install(std::unique_ptr<AdClient> client) {
    Slot() = std::move(client);
}

std::unique_ptr<AdClient> MakeDesktopAdClient(int loadTicks) {
    return std::make_unique<DesktopAdClient>(loadTicks);
}

}  // namespace engine
