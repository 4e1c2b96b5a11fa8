/*
 * Drives the round's state machine through hand-built scenes and checks what it logs, shows, pays
 * out and returns to. A test first sets the saved choices, pinned hour or ad client that creation
 * and start read, then builds the scene, steps frames, and finally changes the state directly,
 * through the back key or through the pause panel. The order matters because the avatar and item
 * records are looked up, and the first interstitial requested, on the first stepped frame.
 * Attributes, the log, the clock and the engine are process-wide, so tests clear the log before
 * counting lines in it.
 */
#include <string>
#include <vector>

#include "RoundTest.h"
#include "menus/GamePlayControls.h"
#include "menus/LoadingScreen.h"
#include "platform/ads/AdClient.h"
#include "platform/anim/Animator.h"
#include "profile/Avatar.h"
#include "profile/Avatars.h"
#include "profile/Item.h"
#include "profile/Items.h"
#include "round/BackGroundController.h"
#include "round/BackGroundPopup.h"
#include "round/CountDown.h"
#include "round/EndGameEffect.h"
#include "round/GameManager.h"
#include "round/PauseController.h"
#include "round/UIController.h"
#include "social/AdsAdapter.h"

using namespace tumbleton;

namespace {

// The pointers below stay null until a test builds a scene that fills them, so a test that calls
// plain BuildRound must not touch them.
class GameManagerTest : public RoundTest {
protected:
    // The state machine with its pause panel, end animation, result and interstitial adapter, in a scene
    // standing in for "GamePlay" (the pause panel's buttons look at the scene's name).
    RoundScene& BuildWithPanels(const std::string& sceneName = "GamePlay") {
        // The callback runs on a scene that already holds the GameManager, which is why it can be
        // found there and wired to the panels. The pause panel and the end animation are switched
        // off after their components are added, so a later check that one is active proves the
        // state machine opened it.
        return BuildRound(
            60,
            [this](engine::Scene& scene) {
                auto& panel = scene.CreateObject(GamePlayControls::PAUSE_PANEL);
                pause = &panel.AddComponent<PauseController>();
                panel.SetActive(false);
                auto& end = scene.CreateObject("EndGame");
                endGame = &end.AddComponent<EndGameEffect>();
                end.SetActive(false);
                auto& resultObject = scene.CreateObject("ResultUI");
                result = &resultObject.AddComponent<UIController>();
                GameManager& manager = *scene.FindObjectOfType<GameManager>();
                manager.pauseControl = *pause;
                manager.endGame = *endGame;
                scene.CreateObject("Ads").AddComponent<AdsAdapter>();
            },
            sceneName);
    }
    // The key is only queued here; the frame that follows is what delivers it. A caller therefore
    // sees the effect of the press at once, but also everything else that one frame does.
    static void PressBack() {
        engine::Input::QueueKey(engine::Key::Escape);
        Step();
    }

    PauseController* pause = nullptr;
    EndGameEffect* endGame = nullptr;
    UIController* result = nullptr;
};

TEST_F(GameManagerTest, EveryChangeIsLoggedAndNoneIsRefused) {
    RoundScene& r = BuildRound();
    // EFFECT comes twice in a row on purpose: setting the state already held still counts as a
    // change and is logged again. Clearing the log on each turn makes the count of one belong to
    // that single call.
    for (GameState s : {GameState::EFFECT, GameState::EFFECT, GameState::SHOPING, GameState::PLAYING}) {
        engine::Log::Clear();
        r.manager->SetGameState(s);
        EXPECT_EQ(r.manager->gameState, s);
        EXPECT_EQ(engine::Log::Count(std::string("Game State: ") + ToString(s)), 1);
    }
    // The loop builds its expected text with ToString, so it would accept any spelling; this
    // literal pins the actual words for the last state set.
    EXPECT_TRUE(engine::Log::Contains("Game State: PLAYING"));
}

TEST_F(GameManagerTest, CreationLogsTheLevelAndGems) {
    // The gem is added before the scene is built, because the totals are logged while the round is
    // being created.
    Attributes::AddGem(3);
    BuildRound();
    EXPECT_TRUE(
        engine::Log::Contains("Level : " + std::to_string(static_cast<int>(Attributes::currentLevel))));
    EXPECT_TRUE(engine::Log::Contains("Gem: " + std::to_string(Attributes::GetGem())));
}

TEST_F(GameManagerTest, TheRewardsFollowTheScoreAndTheRoundsAvatar) {
    struct Case {
        int score;
        int avatarId;  // 0: no avatar record
        float expBonus;
        float goldBonus;
        int gold;
        int exp;
    };
    // Gold is one per 10000 points and experience one per 1000, each cut to a whole number before
    // the bonus and again after it. For 123456 with a 0.2 bonus, 123 becomes 147.6 and pays 147;
    // applying the bonus to 123.456 would give 148. Likewise 9999 points with a 0.5 gold bonus pay
    // nothing, since half of zero gold is zero. Avatar 10 has its 500000 start score taken off
    // first, so 512345 pays for 12345: 1 gold and 12 experience.
    const std::vector<Case> cases{
        {123456, 0, 0, 0, 12, 123},
        {123456, 13, 0.2f, 0, 12, 147},
        {512345, 10, 0, 0, 1, 12},
        {500000, 10, 0, 0, 0, 0},
        {9999, 13, 0, 0, 0, 9},
        {10000, 13, 0, 0, 1, 10},
        {0, 13, 0.6f, 0, 0, 0},
        {123456, 4, 0.4f, 0, 12, 172},
        // The Bear's 30 % and the Panda's 50 %: whole gold on top, none below the first gold.
        {123456, 7, 0, 0.3f, 15, 123},
        {123456, 8, 0, 0.5f, 18, 123},
        {200000, 8, 0, 0.5f, 30, 200},
        {9999, 8, 0, 0.5f, 0, 9},
        {19999, 7, 0, 0.3f, 1, 19},
    };
    RoundScene& r = BuildRound();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " with avatar " + std::to_string(c.avatarId));
        Avatar avatar;
        avatar.id = c.avatarId;
        // Id 0 stands for a null record here, so the sums must work without an avatar. The bonuses
        // are set by hand and do not depend on the id in the row.
        r.manager->selectedAvatar = c.avatarId ? &avatar : nullptr;
        r.manager->effectAvatarToExp = c.expBonus;
        r.manager->effectAvatarToGold = c.goldBonus;
        EXPECT_EQ(r.manager->CalGold(c.score), c.gold);
        EXPECT_EQ(r.manager->CalExp(c.score), c.exp);
    }
}

TEST_F(GameManagerTest, TheStartScoreAvatarBelowItsStartScoreEarnsNothingRatherThanLosingExperience) {
    RoundScene& r = BuildRound();
    Avatar avatar;
    avatar.id = 10;
    r.manager->selectedAvatar = &avatar;
    // 498000 is 2000 short of the start score, so plain subtraction would give minus 2 experience;
    // both rewards have to stop at zero.
    EXPECT_EQ(r.manager->CalGold(498000), 0);
    EXPECT_EQ(r.manager->CalExp(498000), 0);
}

TEST_F(GameManagerTest, TheDayBackgroundShowsFromSevenToEighteen) {
    struct Case {
        int hour;
        bool day;
    };
    // Both edges are tested from each side: 7 and 18 still count as day, 6 and 19 as night, and
    // hour 0 checks that the night runs past midnight.
    for (const Case& c : std::vector<Case>{{6, false}, {7, true}, {18, true}, {19, false}, {0, false}}) {
        SCOPED_TRACE(c.hour);
        // The hour has to be pinned before the scene is built and stepped, since that is when the
        // controller chooses the background.
        engine::LocalClock::PinHour(c.hour);
        BackGroundController* controller = nullptr;
        BuildRound(60, [&controller](engine::Scene& scene) {
            auto& root = scene.CreateObject("BackGround");
            controller = &root.AddComponent<BackGroundController>();
            controller->DayBackGround = scene.CreateObject("Day", &root).AddComponent<BackGroundPopup>();
            controller->NightBackGround = scene.CreateObject("Night", &root).AddComponent<BackGroundPopup>();
        });
        Step();
        EXPECT_EQ(controller->DayBackGround->gameObject().activeSelf(), c.day);
        EXPECT_EQ(controller->NightBackGround->gameObject().activeSelf(), !c.day);
        // Each case needs a scene of its own, so the engine is shut down before the next hour is
        // pinned. The controller pointer must not be used past this line.
        engine::Engine::Shutdown();
    }
}

TEST_F(GameManagerTest, TheBackKeyPausesOnceAndContinueReturnsToTheStatePausedFrom) {
    RoundScene& r = BuildWithPanels();
    // Pausing from EFFECT rather than PLAYING is what shows that Continue restores a remembered
    // state instead of always going to PLAYING.
    r.manager->SetGameState(GameState::EFFECT);
    Step();
    engine::Log::Clear();
    PressBack();
    EXPECT_EQ(r.manager->gameState, GameState::PAUSE);
    EXPECT_TRUE(r.manager->paused);
    EXPECT_TRUE(pause->gameObject().activeSelf());
    EXPECT_TRUE(engine::Log::Contains("ad shownnnnnnnnnnn  "));
    EXPECT_TRUE(engine::Log::Contains("ad loadedddddddddd  "));

    pause->Continue();
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_EQ(r.manager->gameState, GameState::EFFECT) << "paused in EFFECT, nothing has settled since";

    // The second press in the same round must change neither the state nor the panel.
    PressBack();
    EXPECT_EQ(r.manager->gameState, GameState::EFFECT);
    EXPECT_FALSE(pause->gameObject().activeSelf());
}

TEST_F(GameManagerTest, ContinueOutsideTheRoundOnlyHidesThePanel) {
    // The same panel under another scene name: Continue compares the name with "GamePlay", so here
    // it closes the panel but leaves the state machine in PAUSE.
    RoundScene& r = BuildWithPanels("MainMenu");
    PressBack();
    ASSERT_EQ(r.manager->gameState, GameState::PAUSE);
    pause->Continue();
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_EQ(r.manager->gameState, GameState::PAUSE);
}

TEST_F(GameManagerTest, BackMenuInTheRoundGoesToTheMenuWithTheProfileReloaded) {
    BuildWithPanels();
    PressBack();
    Attributes::selectedAvatar = 4;  // in memory only, as an unfinished round leaves it
    pause->BackMenu();
    EXPECT_FALSE(pause->gameObject().activeSelf());
    // Through the loading screen, which then goes on to the menu.
    EXPECT_EQ(engine::Engine::PendingScene(), "Loading");
    EXPECT_EQ(LoadingScreen::sceneToLoad, "MainMenu");
    // The value 4 was never saved, so reloading the profile brings back the default avatar, 13. If
    // BackMenu kept the values in memory, this would still read 4.
    EXPECT_EQ(Attributes::selectedAvatar, 13);
}

TEST_F(GameManagerTest, TheCountdownsLastStepUnderThePausePanelWaitsForContinue) {
    CountDown* countdown = nullptr;
    RoundScene& r = BuildRound(
        60,
        [this, &countdown](engine::Scene& scene) {
            auto& panel = scene.CreateObject(GamePlayControls::PAUSE_PANEL);
            pause = &panel.AddComponent<PauseController>();
            panel.SetActive(false);
            scene.FindObjectOfType<GameManager>()->pauseControl = *pause;
            countdown = &scene.CreateObject("CountDown").AddComponent<CountDown>();
            countdown->sprites = {"Ready?", "3", "2", "1", "Go!"};
        },
        "GamePlay");
    // The countdown removes itself when it finishes, which leaves the raw pointer unusable; the
    // Ref turns empty instead and can be tested afterwards.
    engine::Ref<CountDown> handle = countdown;
    EXPECT_EQ(r.manager->gameState, GameState::STARTGAMEPLAY);
    countdown->Count();
    countdown->Count();
    PressBack();
    EXPECT_EQ(r.manager->gameState, GameState::PAUSE);
    // Two steps before the pause and these four make six, one more than the five pictures, and the
    // sixth ends the countdown. A further call would go through a pointer to an object that is
    // gone.
    for (int i = 0; i < 4; ++i) countdown->Count();
    EXPECT_EQ(r.manager->gameState, GameState::PAUSE);
    EXPECT_FALSE(handle) << "the countdown is over";
    // The round was paused in STARTGAMEPLAY, yet Continue has to lead to PLAYING, because the
    // countdown ended meanwhile and nothing else would start play.
    pause->Continue();
    EXPECT_EQ(r.manager->gameState, GameState::PLAYING);
}

TEST_F(GameManagerTest, TheStateMachineImposesItsTimeScaleEveryFrame) {
    RoundScene& r = BuildRound();
    r.manager->timeScale = 0.5f;
    Step();
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    // A value written from outside lasts only until the next frame, when the manager's own scale
    // overwrites it. Code that wants another speed has to set the manager's field.
    engine::Time::timeScale = 3;
    Step();
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
}

TEST_F(GameManagerTest, GameOverShowsAnInterstitialAndTheEndAnimationWhoseEndGivesTheResult) {
    RoundScene& r = BuildWithPanels();
    Step();
    r.score->SetScore(123456);
    // The start frame has already logged a loaded advertisement, so the log is cleared to let the
    // counts below cover only what game over causes.
    engine::Log::Clear();
    r.manager->SetGameState(GameState::GAMEOVER);
    EXPECT_EQ(engine::Log::Count("ad shownnnnnnnnnnn  "), 1);
    EXPECT_EQ(engine::Log::Count("ad loadedddddddddd  "), 1);
    EXPECT_TRUE(endGame->gameObject().activeSelf());
    EXPECT_NE(r.manager->gameState, GameState::RESULT);

    // The result waits for the animation's closing event, which the test raises by hand instead of
    // playing the clip. Only then is the score taken over and the HUD hidden.
    EXPECT_TRUE(endGame->InvokeEvent("EndAnimation"));
    EXPECT_FALSE(endGame->gameObject().activeSelf());
    EXPECT_EQ(r.manager->gameState, GameState::RESULT);
    EXPECT_EQ(r.manager->currentScore, 123456);
    EXPECT_TRUE(engine::Log::Contains("Result: score 123456, gold 12, exp 123"));
    EXPECT_FALSE(r.hud->gameObject().activeSelf());
}

TEST_F(GameManagerTest, AtStartTheRoundsAvatarAndItemAreLookedUpAndAnInterstitialRequested) {
    Attributes::selectedAvatar = 4;
    Attributes::selectedItem = 2;
    // The manager is given the addresses of these local catalogues, so they must outlive the frame
    // that looks the records up.
    Avatars avatars;
    avatars.avatars.push_back(Avatar{});
    avatars.avatars.back().id = 4;
    Items items;
    items.items.push_back(Item{2, "Bottle", "", 2, "🍾"});
    RoundScene& r = BuildRound(60, [&](engine::Scene& scene) {
        GameManager& manager = *scene.FindObjectOfType<GameManager>();
        manager.avatars = &avatars;
        manager.items = &items;
        scene.CreateObject("Ads").AddComponent<AdsAdapter>();
    });
    Step();
    ASSERT_NE(r.manager->selectedAvatar, nullptr);
    EXPECT_EQ(r.manager->selectedAvatar->id, 4);
    ASSERT_NE(r.manager->selectedItem, nullptr);
    EXPECT_EQ(r.manager->selectedItem->id, 2);
    EXPECT_TRUE(engine::Log::Contains("ad loadedddddddddd  "));
}

TEST_F(GameManagerTest, ASelectedIdOfZeroOrAMissingCatalogueLeavesTheRecordEmpty) {
    // The two empty records have different causes: the avatar has a catalogue but the id 0, while
    // the item has a real id but the test supplies no catalogue for it.
    Attributes::selectedAvatar = 0;
    Attributes::selectedItem = 2;
    Avatars avatars;
    avatars.avatars.push_back(Avatar{});
    RoundScene& r = BuildRound(
        60, [&](engine::Scene& scene) { scene.FindObjectOfType<GameManager>()->avatars = &avatars; });
    Step();
    EXPECT_EQ(r.manager->selectedAvatar, nullptr);
    EXPECT_EQ(r.manager->selectedItem, nullptr);
}

TEST_F(GameManagerTest, AnEquippedIdTheCatalogueLacksIsPlayedAsTheDefaultAndEquippedAsSuch) {
    // A stale or hand-edited save; the item look-up alone would answer the catalogue's first item.
    Attributes::ActiveAvatar(99);
    Attributes::ActiveItem(99);
    RoundScene& r = BuildRound(60, [](engine::Scene& scene) {
        GameManager& manager = *scene.FindObjectOfType<GameManager>();
        manager.avatars = &Avatars::Shared();
        manager.items = &Items::Shared();
    });
    Step();
    ASSERT_NE(r.manager->selectedAvatar, nullptr);
    EXPECT_EQ(r.manager->selectedAvatar->id, 13);
    ASSERT_NE(r.manager->selectedItem, nullptr);
    EXPECT_EQ(r.manager->selectedItem->id, 5);
    // The fallback is also written back to the profile, so the ids equipped and the records played
    // agree from here on.
    EXPECT_EQ(static_cast<int>(Attributes::selectedAvatar), 13);
    EXPECT_EQ(static_cast<int>(Attributes::selectedItem), 5);
    EXPECT_TRUE(
        engine::Log::Contains("Equipped avatar 99 is not in the catalogue; the default avatar is equipped"));
    EXPECT_TRUE(
        engine::Log::Contains("Equipped item 99 is not in the catalogue; the default item is equipped"));
}

TEST_F(GameManagerTest, AnInterstitialIsShownOnlyOnceItHasLoaded) {
    // Installed before the scene exists, because the start frame makes the first request through
    // it. With both frequency limits at zero, the half second of loading alone decides whether an
    // advertisement can be shown.
    engine::AdClient::Install(engine::MakeDesktopAdClient(
        {.enabled = true, .loadSeconds = 0.5f, .frequency = {.quietRounds = 0, .secondsBetween = 0}}));
    RoundScene& r = BuildWithPanels();
    Step();  // start: the first interstitial is requested
    r.manager->SetGameState(GameState::PAUSE);
    EXPECT_FALSE(engine::Log::Contains("Ad client: interstitial shown"));
    EXPECT_TRUE(engine::Log::Contains("Interstitial is not ready yet"));
    EXPECT_EQ(r.manager->gameState, GameState::PAUSE) << "the round does not wait for an advertisement";
    // Sixty frames take the request made at start past its loading time, so the next state change
    // that shows an advertisement finds it ready.
    Step(60);
    r.manager->SetGameState(GameState::GAMEOVER);
    EXPECT_EQ(engine::Log::Count("Ad client: interstitial shown"), 1);
}

}  // namespace
