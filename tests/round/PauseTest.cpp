// Pausing the round in the real "GamePlay" scene, through the back key and the pause panel's Continue,
// at the moments where a pause can strand what is still settling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "effects/CarController.h"
#include "effects/ItemEffect.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "profile/Attributes.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"
#include "round/RoundNotice.h"

using namespace tumbleton;

namespace {

using harness::Cell;

bool InState(GameState state) {
    return GameManager::instance && GameManager::instance->gameState == state;
}

bool Falling() {
    return Block::numHandled < Block::numBlock;
}

bool PanelShown() {
    return engine::Engine::ActiveScene()->Find(GamePlayControls::PAUSE_PANEL) != nullptr;
}

// A board whose only animals are a bunny in the bottom row and a puppy in the same row, so firing the
// bunny queues the puppy. Strawberries at the left of the second row, for the car's count.
const std::vector<std::string> Farm{
    "TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "WWWCTCT", "UCTDTCT",
};

class PauseTest : public ::testing::Test {
protected:
    void StartRound() {
        harness::GameHarness::LessonDone();
        game.Boot("GamePlay");
        ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
        board.Lay(Farm);
    }
    void PauseAndContinue() {
        game.PressBack();
        ASSERT_TRUE(InState(GameState::PAUSE));
        ASSERT_TRUE(PanelShown());
        ASSERT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
        EXPECT_FALSE(PanelShown());
    }
    // Steps until the round is PLAYING with its board at rest, checking that it never is PLAYING before.
    void SettleIntoPlay() {
        ASSERT_TRUE(game.StepUntil([] { return !InState(GameState::EFFECT); }, 60 * 30, "the effects ended"));
        EXPECT_TRUE(InState(GameState::PLAYING)) << ToString(GameManager::instance->gameState);
        EXPECT_EQ(board.Unsettled(), "");
    }
    static int Count(BlockType kind) { return harness::BoardDriver::CountKind(kind); }

    harness::GameHarness game{{.seed = 5, .hour = 10}};
    harness::BoardDriver board{game};
};

TEST_F(PauseTest, TheTimeOverChainPausedAndContinuedWhileItsTilesFallStillEndsTheRound) {
    StartRound();
    LoadTime::instance->timeOver = 1;  // the next tick of the clock is the last
    ASSERT_TRUE(game.StepUntil([] { return InState(GameState::EFFECT) && Falling(); }, 60 * 10,
                               "tiles fell in EFFECT"));
    PauseAndContinue();
    EXPECT_TRUE(InState(GameState::EFFECT)) << "the chain has not settled yet";
    ASSERT_TRUE(game.StepUntilState(GameState::RESULT, 60 * 30))
        << "stuck in " << ToString(GameManager::instance->gameState) << " with "
        << LoadTime::instance->timeOver << " s left";
    EXPECT_EQ(Count(BlockType::Puppy) + Count(BlockType::Bunny), 0) << "both animals fired";
}

TEST_F(PauseTest, ContinueDuringAChainKeepsTheRoundInEffectAndTheQueuedPuppyFires) {
    StartRound();
    board.TapCell({0, 0});  // the bunny; the puppy in its row is queued
    ASSERT_TRUE(InState(GameState::EFFECT));
    game.Step(5);
    PauseAndContinue();
    EXPECT_TRUE(InState(GameState::EFFECT));
    // The bunny's clear settles, then the puppy fires and its clear settles.
    ASSERT_TRUE(game.StepUntil([] { return Count(BlockType::Puppy) == 0; }, 60 * 20, "every puppy fired"))
        << "the puppy never fired";
    SettleIntoPlay();
}

TEST_F(PauseTest, AClearThatLandsUnderThePanelIsCountedByTheItemOnContinue) {
    Attributes::selectedItem = 1;  // the car: two clears of strawberries in a row set it off
    StartRound();
    ItemEffect::instance->LoadItem();  // as the clock does at 50 seconds left
    board.DragCells({{1, 0}, {1, 1}, {1, 2}});
    SettleIntoPlay();
    board.Lay(Farm);
    board.DragCells({{1, 0}, {1, 1}, {1, 2}});
    ASSERT_TRUE(Falling());
    game.PressBack();
    // The clear lands under the panel and is counted: the car sets off, as animations go on in a pause.
    ASSERT_TRUE(game.StepUntil([] { return CarController::instance->isRunning; }, 600, "the car ran"));
    EXPECT_TRUE(InState(GameState::PAUSE));
    ASSERT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
    EXPECT_TRUE(InState(GameState::EFFECT)) << "the car's run is what the round takes up";
    SettleIntoPlay();
}

TEST_F(PauseTest, TheCountdownsLastStepUnderThePanelWaitsForContinueAndTheClockStandsStill) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    game.Step(60);
    game.PressBack();
    ASSERT_TRUE(InState(GameState::PAUSE));
    game.StepSeconds(8);
    EXPECT_TRUE(InState(GameState::PAUSE));
    EXPECT_EQ(LoadTime::instance->timeOver, 60) << "the clock does not run behind the panel";
    EXPECT_TRUE(BoardManager::instance->IsEmptyBoardGameStatus()) << "play has not started";

    ASSERT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
    EXPECT_TRUE(InState(GameState::PLAYING));
    EXPECT_EQ(board.Unsettled(), "") << "the board is filled as play starts";
    const auto filled = board.Letters();
    game.StepSeconds(2.5f);
    EXPECT_EQ(LoadTime::instance->timeOver, 58);
    EXPECT_EQ(board.Letters(), filled) << "the board is filled once";
    // The back key pauses once per round.
    game.PressBack();
    EXPECT_TRUE(InState(GameState::PLAYING));
    EXPECT_FALSE(PanelShown());
}

TEST_F(PauseTest, ContinueAtOnceDuringTheCountdownLetsTheCountdownStartPlay) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    game.Step(60);
    PauseAndContinue();
    EXPECT_TRUE(InState(GameState::STARTGAMEPLAY));
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    EXPECT_EQ(board.Unsettled(), "");
}

TEST_F(PauseTest, LosingTheWindowsFocusPausesEveryTimeAndLeavesTheBackKeysPause) {
    StartRound();
    auto loseFocus = [&] {
        engine::Input::QueueFocus(false);
        game.Step();
    };
    for (int time = 0; time < 2; ++time) {
        engine::Log::Clear();
        loseFocus();
        ASSERT_TRUE(InState(GameState::PAUSE)) << "loss " << time;
        EXPECT_TRUE(PanelShown());
        EXPECT_FALSE(engine::Log::Contains("ad shownnnnnnnnnnn  ")) << "looking away brings no advertisement";
        const int clock = LoadTime::instance->timeOver;
        game.StepSeconds(3);
        EXPECT_EQ(LoadTime::instance->timeOver, clock) << "the clock waits behind the panel";
        engine::Input::QueueFocus(true);
        game.Step();
        EXPECT_TRUE(InState(GameState::PAUSE)) << "coming back shows the panel; Continue goes on";
        ASSERT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
        EXPECT_TRUE(InState(GameState::PLAYING));
    }
    EXPECT_FALSE(GameManager::instance->paused) << "the back key's one pause is still there";
    engine::Log::Clear();
    game.PressBack();
    EXPECT_TRUE(InState(GameState::PAUSE));
    EXPECT_TRUE(engine::Log::Contains("ad shownnnnnnnnnnn  "))
        << "the back key's pause shows the interstitial";
    // Away and back between two ticks (a minimised window runs none): the player comes back to the panel.
    ASSERT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
    engine::Input::QueueFocus(false);
    engine::Input::QueueFocus(true);
    game.Step();
    EXPECT_TRUE(InState(GameState::PAUSE));
    ASSERT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
    // A loss on the result screen: nothing to pause.
    LoadTime::instance->timeOver = 1;
    ASSERT_TRUE(game.StepUntilState(GameState::RESULT, 60 * 20));
    loseFocus();
    EXPECT_TRUE(InState(GameState::RESULT));
}

// The top bar's pause button is the back key's path: one pause a round, and a second ask is answered
// in one line while the clock goes on, by the button and by the back key alike.
TEST_F(PauseTest, ThePauseButtonPausesOnceAndASecondAskSaysOnePauseARound) {
    StartRound();
    ASSERT_TRUE(game.TapControl(GamePlayControls::PAUSE_BUTTON));
    EXPECT_TRUE(InState(GameState::PAUSE));
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(GameManager::instance->paused);
    ASSERT_TRUE(game.TapControl("Continue"));
    ASSERT_TRUE(InState(GameState::PLAYING));
    for (const char* way : {"button", "back key"}) {
        engine::Log::Clear();
        if (std::string(way) == "button") {
            ASSERT_TRUE(game.TapControl(GamePlayControls::PAUSE_BUTTON));
        } else {
            game.PressBack();
        }
        EXPECT_FALSE(InState(GameState::PAUSE)) << way;
        EXPECT_FALSE(PanelShown()) << way;
        ASSERT_TRUE(RoundNotice::instance);
        EXPECT_EQ(RoundNotice::instance->Shown(), "One pause a round") << way;
        EXPECT_TRUE(engine::Log::Contains("Pause refused: the round's one pause was taken"));
        game.Step(60);
    }
}

TEST_F(PauseTest, EscapeEnterOrSpaceOnThePausePanelGoOnWithTheRound) {
    StartRound();
    game.PressBack();
    ASSERT_TRUE(PanelShown());
    game.PressBack();
    EXPECT_FALSE(PanelShown()) << "Escape leaves the panel as Continue does";
    EXPECT_TRUE(InState(GameState::PLAYING));
    engine::Input::QueueFocus(false);
    game.Step();
    ASSERT_TRUE(PanelShown());
    game.PressKey(engine::Key::Confirm);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(InState(GameState::PLAYING));
}

TEST_F(PauseTest, TheBackKeyOnTheResultScreenDoesNothingAndEnterPressesOk) {
    StartRound();
    board.Lay({"TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT"});
    LoadTime::instance->timeOver = 1;
    ASSERT_TRUE(game.StepUntilState(GameState::RESULT, 60 * 10));
    game.Step(30);
    engine::Log::Clear();
    game.PressBack();
    game.Step(10);
    EXPECT_TRUE(InState(GameState::RESULT));
    EXPECT_EQ(game.scene().name(), "GamePlay");
    EXPECT_FALSE(engine::Log::Contains("Game State: PAUSE"));
    EXPECT_FALSE(engine::Log::Contains("ad shownnnnnnnnnnn  "));
    // Enter presses the popup's OK: on to the menu through the loading screen.
    game.PressKey(engine::Key::Confirm);
    EXPECT_EQ(game.scene().name(), "Loading");
}

TEST_F(PauseTest, AHeldPathIsKeptAcrossThePauseAndContinuesReleaseIsNotAFailedPath) {
    StartRound();
    board.PressCell({1, 0});
    board.MoveToCell({1, 1});
    PauseAndContinue();
    EXPECT_EQ(BoardManager::instance->path.size(), 2u) << "the tap on Continue is no release on the board";
    // The finger comes down again and lifts on the third strawberry: the path clears.
    board.TapCell({1, 2});
    EXPECT_TRUE(InState(GameState::EFFECT));
}

}  // namespace
