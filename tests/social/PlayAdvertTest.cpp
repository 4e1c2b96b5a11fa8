// Play through the advert: the interstitial that has loaded covers the screen and the round waits for it
// to be closed; one that has not loaded is skipped; with adverts off the game asks the same and nothing
// shows. One adapter serves the whole run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/AdvertControls.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "round/GameManager.h"
#include "scenes/advert/DesktopServices.h"
#include "social/AdsAdapter.h"

using namespace tumbleton;

namespace {

// The game's own lines about adverts, in order.
std::vector<std::string> AdCalls() {
    // Lines are compared whole, down to the two trailing spaces, so a change to the logged wording
    // would make them drop out of the result.
    std::vector<std::string> calls;
    for (const std::string& line : engine::Log::Lines())
        if (line == "ad loadedddddddddd  " || line == "ad shownnnnnnnnnnn  ") calls.push_back(line);
    return calls;
}

class PlayAdvertTest : public ::testing::Test {
protected:
    // The desktop's adverts as the game installs them: the house card after a second, here without the
    // caps that keep adverts from a new player (AdClientTest has those).
    void Adverts(bool on) {
        // Called before the menu opens, so the opening meets these settings. One second to load is
        // what the waits below are measured against, and the zero limits let an advert show in a
        // profile's very first round.
        DesktopServices{.adsOn = on,
                        .adSeconds = 1,
                        .adFrequency = {.quietRounds = 0, .perRound = 100, .secondsBetween = 0},
                        .savePictures = false}
            .Install();
    }
    // The wait runs from the opening of the menu: 0.5 seconds falls short of the card's one
    // second, 1.5 goes past it.
    void OpenMenuAndWait(float seconds) {
        menu.Open();
        game.StepSeconds(seconds);
    }
    // The manager's instance stands for a running round. The two-way test below relies on it being
    // null again once the menu has replaced the first pass's round.
    static bool RoundStarted() { return GameManager::instance != nullptr; }

    harness::GameHarness game{{.seed = 4, .hour = 10}};
    harness::MenuDriver menu{game};
};

TEST_F(PlayAdvertTest, PlayBeforeTheAdvertHasLoadedStartsTheRoundWithoutIt) {
    Adverts(true);
    OpenMenuAndWait(0.5f);
    ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
    EXPECT_TRUE(engine::Log::Contains("Interstitial is not ready yet"));
    EXPECT_EQ(engine::Engine::Cover(), nullptr);
    ASSERT_TRUE(game.StepUntilScene("GamePlay"));
    // Waiting for the state as well shows that the round gets going, not just that its scene was
    // loaded.
    EXPECT_TRUE(game.StepUntilState(GameState::STARTGAMEPLAY));
}

TEST_F(PlayAdvertTest, ALoadedAdvertCoversTheScreenAndTheRoundStartsOnlyOnceItIsClosed) {
    // Each pass installs the adverts and opens the menu anew, so the second way of closing meets a
    // freshly loaded card.
    for (const char* way : {"close button", "back key"}) {
        Adverts(true);
        OpenMenuAndWait(1.5f);
        ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
        // An assertion, not an expectation, because the next line goes through the pointer.
        ASSERT_NE(engine::Engine::Cover(), nullptr) << way;
        EXPECT_NE(engine::Engine::Cover()->Find(AdvertControls::CLOSE_ADVERT), nullptr);
        // Far longer than a scene change takes, so a round that did not wait for the closing would
        // have begun by now.
        game.StepSeconds(10);
        EXPECT_FALSE(RoundStarted()) << "no round behind the advert";
        EXPECT_NE(game.scene().name(), "GamePlay");
        if (std::string(way) == "close button")
            ASSERT_TRUE(game.TapControl(AdvertControls::CLOSE_ADVERT));
        else
            game.PressBack();
        EXPECT_EQ(engine::Engine::Cover(), nullptr) << way;
        ASSERT_TRUE(game.StepUntilScene("GamePlay")) << way;
        EXPECT_TRUE(game.StepUntilState(GameState::STARTGAMEPLAY));
        EXPECT_FALSE(GameManager::instance->IsPaused())
            << "the back key that closed the advert paused nothing";
        EXPECT_TRUE(engine::Log::Contains("Ads: interstitial closed"));
    }
}

TEST_F(PlayAdvertTest, WithAdvertsOffTheGameAsksTheSameAndNothingShows) {
    // Filled in loop order: first the run with adverts on, then the one with them off.
    std::vector<std::vector<std::string>> calls;
    for (bool on : {true, false}) {
        Adverts(on);
        // Without this the second pass would also collect the first one's lines, and the two
        // records could not be equal.
        engine::Log::Clear();
        OpenMenuAndWait(1.5f);
        ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
        EXPECT_EQ(engine::Engine::Cover() != nullptr, on);
        if (on) {
            ASSERT_TRUE(game.TapControl(AdvertControls::CLOSE_ADVERT));
        }
        ASSERT_TRUE(game.StepUntilScene("GamePlay"));
        // One frame inside the round's scene, so that lines logged on its first tick are in the
        // record.
        game.Step();
        calls.push_back(AdCalls());
        EXPECT_EQ(engine::Log::Contains("Cover raised"), on);
        EXPECT_EQ(engine::Log::Contains("Ads: interstitial failed to load: advertising is turned off"), !on);
    }
    EXPECT_EQ(calls[0], calls[1]);
    // One load before the show and two after it. The same four lines come with adverts off, so
    // they record what the game asked for, not what appeared.
    EXPECT_EQ(calls[0], (std::vector<std::string>{"ad loadedddddddddd  ", "ad shownnnnnnnnnnn  ",
                                                  "ad loadedddddddddd  ", "ad loadedddddddddd  "}));
}

TEST_F(PlayAdvertTest, OneAdapterServesTheRunAndAsksForTheBannerOnce) {
    Adverts(true);
    OpenMenuAndWait(0.2f);
    // Taken in the menu and compared by address after the round's scene has loaded.
    AdsAdapter* adapter = AdsAdapter::Instance.Get();
    ASSERT_NE(adapter, nullptr);
    ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
    ASSERT_TRUE(game.StepUntilScene("GamePlay"));
    game.Step();
    EXPECT_EQ(AdsAdapter::Instance.Get(), adapter) << "the same adapter, carried over the scene loads";
    // The address alone would not reveal a second adapter standing beside the kept one; the count
    // does.
    EXPECT_EQ(game.scene().FindObjectsOfType<AdsAdapter>().size(), 1u);
    // Counted after both the menu and the round have run, so a second request from the round's
    // scene would make it 2.
    EXPECT_EQ(
        engine::Log::Count("Ad client: banner requested for unit tumbleton-banner (size 0, position 1); "
                           "the desktop shows no banner"),
        1);
}

}  // namespace
