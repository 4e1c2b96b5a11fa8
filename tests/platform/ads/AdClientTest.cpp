// The desktop advertising client: an interstitial loads after its delay and says so, shows once as a
// cover under which the game stands still, and comes down when closed; turned off, every call is taken
// and nothing is shown; its frequency caps keep interstitials from a new player, to one a round, and
// minutes apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/TestCore.h"
#include "platform/Systems.h"
#include "platform/ads/AdClient.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

using namespace tumbleton;

namespace {

using namespace engine;

// Counts the game's ticks: it must stand still while a cover is up.
class Ticks final : public Component {
public:
    void Update() override { ++count; }
    int count = 0;
};

// A card of a close button across the whole canvas; Escape closes it too.
class CloseOnEscape final : public Component {
public:
    // Calling an empty std::function throws, so close is tested before the call.
    void Update() override {
        if (Input::GetKeyDown(Key::Escape) && close) close();
    }
    std::function<void()> close;
};

// Builds the cover's content the way the client's card option expects: it gets the cover scene and
// the callback that ends the ad. The button is centred and as large as the canvas, so a tap
// anywhere on it closes. The same callback goes to the button and to the Escape component, and
// either one may end the ad.
void Card(Scene& cover, std::function<void()> close) {
    auto& canvas = cover.CreateObject("Card");
    canvas.AddComponent<Canvas>().sortingOrder = 100;
    auto& button = cover.CreateObject("Close", &canvas);
    button.localPosition = {CanvasWidth / 2, CanvasHeight / 2, 0};
    auto& b = button.AddComponent<Button>();
    b.size = CanvasSize;
    b.AddListener(close);
    canvas.AddComponent<CloseOnEscape>().close = close;
}

// No caps: the tests of loading and showing show as often as they like.
constexpr AdFrequency Uncapped{.quietRounds = 0, .perRound = 1000, .secondsBetween = 0};

// Records the listener calls in the order they come, so a test can compare the whole history and
// notice an extra or missing event. The callbacks capture this, so the object must stay in place
// for as long as the ad may call them.
struct Heard {
    std::vector<std::string> events;
    void Listen(Interstitial& ad) {
        ad.listener.onLoaded = [this] { events.push_back("loaded"); };
        ad.listener.onFailedToLoad = [this](const std::string& m) { events.push_back("failed: " + m); };
        ad.listener.onOpened = [this] { events.push_back("opened"); };
        ad.listener.onClosed = [this] { events.push_back("closed"); };
    }
};

class AdClientTest : public ::testing::Test {
protected:
    // The systems are installed before the scene loads. The pointer to the counter is borrowed
    // from the scene, which owns the component.
    AdClientTest() {
        InstallSystems();
        Scene& game =
            harness::TestCore::LoadScene("Game", [](Scene& s) { s.CreateObject("t").AddComponent<Ticks>(); });
        ticks = game.FindObjectOfType<Ticks>();
    }
    // Press and release are queued together and handled by one tick, so a caller sees the result
    // of the whole tap as soon as this returns.
    static void Tap() {
        Input::QueuePointerDown({360, 640});
        Input::QueuePointerUp({360, 640});
        Engine::Tick();
    }

    harness::TestCore core;
    Ticks* ticks = nullptr;
    Heard heard;
};

TEST_F(AdClientTest, AnInterstitialLoadsAfterItsDelayShowsOnceAndTheGameStandsStillUnderIt) {
    auto client = MakeDesktopAdClient({.enabled = true, .loadSeconds = 0.5f, .card = Card});
    auto ad = client->CreateInterstitial("unit-1");
    heard.Listen(*ad);
    // Leaves no trace in the history: the check after loading finds "loaded" as its only entry.
    ad->Show();  // never loaded: nothing
    ad->Load();
    // At 60 ticks a second, 29 ticks are 0.483 s, just short of the 0.5 s delay; the next one
    // reaches it.
    harness::TestCore::Step(29);
    EXPECT_FALSE(ad->IsLoaded());
    harness::TestCore::Step();
    ASSERT_TRUE(ad->IsLoaded());
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"});

    ad->Show();
    ASSERT_NE(Engine::Cover(), nullptr);
    EXPECT_EQ(Engine::ShownScene(), Engine::Cover());
    // Both values are read after the cover is up, so they are what the 120 ticks under it must
    // leave unchanged.
    const int before = ticks->count;
    const double time = Time::time;
    harness::TestCore::Step(120);
    EXPECT_EQ(ticks->count, before) << "the game gets no tick under the cover";
    EXPECT_EQ(Time::time, time) << "nor does its time pass";
    ad->Show();  // shown once
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opened"}));

    // The tick that handles this tap closes the cover but does not yet update the game. That is
    // why the count is before + 1 only after one more step.
    Tap();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(Engine::Cover(), nullptr);
    harness::TestCore::Step();
    EXPECT_EQ(ticks->count, before + 1) << "the game goes on the tick after";
    // Showing uses up the load, so the ad needs a new Load before it can be shown again.
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdClientTest, TheBackKeyClosesTheCardAndACardOutlivingItsInterstitialStillCloses) {
    auto client =
        MakeDesktopAdClient({.enabled = true, .loadSeconds = 0, .frequency = Uncapped, .card = Card});
    auto ad = client->CreateInterstitial("unit-1");
    ad->Load();
    harness::TestCore::Step();
    ad->Show();
    ASSERT_NE(Engine::Cover(), nullptr);
    Input::QueueKey(Key::Escape);
    harness::TestCore::Step();
    EXPECT_EQ(Engine::Cover(), nullptr);

    ad->Load();
    harness::TestCore::Step();
    ad->Show();
    ASSERT_NE(Engine::Cover(), nullptr);
    ad.reset();  // the adapter asked for a new one while this one showed
    Tap();
    EXPECT_EQ(Engine::Cover(), nullptr);
    EXPECT_TRUE(Log::Contains("Ad client: interstitial closed"));
}

TEST_F(AdClientTest, TurnedOffItTakesTheSameCallsShowsNothingAndReportsTheLoadFailed) {
    auto client = MakeDesktopAdClient({.enabled = false, .loadSeconds = 0, .card = Card});
    client->RequestBanner("banner", AdSize::SmartBanner, AdPosition::Bottom);
    auto ad = client->CreateInterstitial("unit-1");
    heard.Listen(*ad);
    ad->Load();
    // Five seconds of ticks leave room for a late load; the history still holds the single
    // failure, so neither the wait nor the Show below adds an event.
    harness::TestCore::Step(300);
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    EXPECT_EQ(Engine::Cover(), nullptr);
    EXPECT_EQ(heard.events, std::vector<std::string>{"failed: advertising is turned off"});
    EXPECT_TRUE(Log::Contains("Ad client: off; banner requested for unit banner"));
}

TEST_F(AdClientTest, WithoutACardAShownInterstitialOpensAndClosesAtOnce) {
    // With no card there is nothing on which the player could close the ad. Show therefore reports
    // both opened and closed before it returns, with no tick in between, and a game waiting for
    // the close is not left hanging.
    auto client = MakeDesktopAdClient({.enabled = true, .loadSeconds = 0});
    auto ad = client->CreateInterstitial("unit-1");
    heard.Listen(*ad);
    ad->Load();
    harness::TestCore::Step();
    ad->Show();
    EXPECT_EQ(Engine::Cover(), nullptr);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

// The caps a phone's advertising service applies, as social.json sets them by default: none in the
// profile's first three rounds, one in a round, three minutes of play between two. A held-back one
// reads as not loaded, so the adapter's readiness line is what the log says.
TEST_F(AdClientTest, TheCapsHoldAnInterstitialBackForANewPlayerAfterOneInARoundAndForThreeMinutes) {
    auto client = MakeDesktopAdClient({.enabled = true, .loadSeconds = 0});
    auto ad = client->CreateInterstitial("unit-1");
    heard.Listen(*ad);
    ad->Load();
    harness::TestCore::Step();
    for (int round = 1; round <= 3; ++round) {
        client->NoteRound(round);
        EXPECT_FALSE(ad->IsLoaded()) << "round " << round;
        ad->Show();
    }
    EXPECT_TRUE(Log::Contains("held back: round 3 is one of the profile's first 3"));
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"}) << "nothing opened";

    client->NoteRound(4);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opened", "closed"}));
    ad->Load();
    harness::TestCore::Step();
    EXPECT_FALSE(ad->IsLoaded()) << "one a round";
    EXPECT_TRUE(Log::Contains("held back: 1 shown in this round already"));

    client->NoteRound(5);
    harness::TestCore::Step(179 * 60);
    EXPECT_FALSE(ad->IsLoaded()) << "179 s after the last";
    harness::TestCore::Step(61);
    EXPECT_TRUE(ad->IsLoaded()) << "three minutes after the last";
}

}  // namespace
