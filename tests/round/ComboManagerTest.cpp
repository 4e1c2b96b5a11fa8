/*
 * Checks how clears made in quick succession raise the score multiplier, and how such a run lapses
 * after three seconds of play without a clear. The run tests build a round, set its game state and
 * feed clears through AcceptClear, while Step lets frames pass at 60 to the second. The state
 * matters because the window is used up in PLAYING and stands still in the other states tried
 * here. The bonus label and the sound manager are watched as the visible and audible effects of
 * the counter.
 */
#include <string>
#include <vector>

#include "RoundTest.h"
#include "round/ComboManager.h"

using namespace tumbleton;

namespace {

// What the clearing step does with the combo counter for one accepted clear; returns the multiplier.
int AcceptClear(ComboManager& combo) {
    combo.Count();
    // Starts the three-second window afresh with this clear. Count comes before and GetCombo
    // after, so the multiplier returned already includes the clear.
    combo.startTime = 0;
    combo.CheckCombo();
    return combo.GetCombo();
}

class ComboManagerTest : public RoundTest {};

TEST_F(ComboManagerTest, MultipliersAndMessagesFollowThePlaceInTheRun) {
    RoundScene& r = BuildRound();
    r.manager->SetGameState(GameState::PLAYING);
    Step();

    struct Clear {
        int multiplier;
        bool excited;
        std::string message;  // empty: no message is on show
    };
    // The counter starts at 1, so clear number n leaves it at n + 1. From the sixth clear on, the
    // multiplier is the counter less 5; the seventh sets the counter to 8, which gives ×3 and the
    // first message, with the counter less 8 as its number: 0.
    const std::vector<Clear> run{
        {1, false, ""},
        {1, false, ""},
        {1, false, ""},
        {1, false, ""},
        {1, false, ""},
        {2, false, ""},
        // The count past the frenzy, and the multiplier as the combo meter shows it.
        {3, true, "Combos x 0\n×3 points"},
        {4, true, "Combos x 1\n×4 points"},
        {5, true, "Combos x 2\n×5 points"},
    };
    for (size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE("clear " + std::to_string(i + 1));
        EXPECT_EQ(AcceptClear(*r.combo), run[i].multiplier);
        EXPECT_EQ(r.combo->combo, static_cast<int>(i) + 2);
        EXPECT_EQ(r.combo->isCombo, run[i].excited);
        EXPECT_EQ(r.bonus->gameObject().activeSelf(), !run[i].message.empty());
        if (!run[i].message.empty()) {
            EXPECT_EQ(r.bonus->content->text(), run[i].message);
        }
        Step();
    }
}

TEST_F(ComboManagerTest, TheWindowCountsOnlyPlayingTime) {
    RoundScene& r = BuildRound();
    r.manager->SetGameState(GameState::PLAYING);
    AcceptClear(*r.combo);
    // The clear's tiles fall for 2.5 s (EFFECT), then 2.5 s of play: 5 s in all, but only 2.5 s count.
    r.manager->SetGameState(GameState::EFFECT);
    Step(150);
    r.manager->SetGameState(GameState::PLAYING);
    Step(150);
    EXPECT_EQ(r.combo->combo, 2);
    AcceptClear(*r.combo);
    // Had the fall of the tiles counted, the run would have lapsed after 3 s and this clear would
    // have left the counter at 2.
    EXPECT_EQ(r.combo->combo, 3);
}

TEST_F(ComboManagerTest, PauseAndCountdownDoNotUseTheWindow) {
    RoundScene& r = BuildRound();
    r.manager->SetGameState(GameState::PLAYING);
    AcceptClear(*r.combo);
    for (GameState idle : {GameState::PAUSE, GameState::STARTGAMEPLAY, GameState::GAMEOVER}) {
        r.manager->SetGameState(idle);
        // 240 steps are 4 s, longer than the window, in each of the three states.
        Step(240);
    }
    EXPECT_EQ(r.combo->combo, 2);
}

TEST_F(ComboManagerTest, MoreThanThreeSecondsOfPlayEndACalmRun) {
    RoundScene& r = BuildRound();
    r.manager->SetGameState(GameState::PLAYING);
    AcceptClear(*r.combo);
    AcceptClear(*r.combo);
    Step(175);  // 2.92 s: still within the window
    EXPECT_EQ(r.combo->combo, 3);
    // 185 steps in all, or 3.08 s, which is just past the window; the counter returns to 1, its
    // value before the first clear.
    Step(10);
    EXPECT_EQ(r.combo->combo, 1);
    EXPECT_EQ(AcceptClear(*r.combo), 1);
}

TEST_F(ComboManagerTest, AnExcitedRunThatLapsesCalmsDownAndScoresSinglyAgain) {
    RoundScene& r = BuildRound();
    r.manager->SetGameState(GameState::PLAYING);
    // Seven clears, because the seventh is the one that starts the excited phase.
    for (int i = 0; i < 7; ++i) AcceptClear(*r.combo);
    ASSERT_TRUE(r.combo->isCombo);
    Step(200);
    EXPECT_FALSE(r.combo->isCombo);
    EXPECT_EQ(r.combo->combo, 1);
    EXPECT_EQ(AcceptClear(*r.combo), 1);
}

TEST_F(ComboManagerTest, AMessageRestartsTheWindow) {
    RoundScene& r = BuildRound();
    r.manager->SetGameState(GameState::PLAYING);
    AcceptClear(*r.combo);
    Step(150);
    // Shown after 2.5 s. The 2.5 s that follow would take the run past its window had the message
    // not set it back.
    r.combo->ActiveCombos("+2s");
    EXPECT_EQ(r.bonus->content->text(), "+2s");
    Step(150);
    EXPECT_EQ(r.combo->combo, 2);
}

TEST_F(ComboManagerTest, TheMessageLabelHidesWhenItsAnimationEnds) {
    RoundScene& r = BuildRound();
    r.combo->ActiveCombos("+4s");
    ASSERT_TRUE(r.bonus->gameObject().activeSelf());
    // The event is called by name here, without waiting for the animation to play.
    EXPECT_TRUE(r.bonus->InvokeEvent("FinishText"));
    EXPECT_FALSE(r.bonus->gameObject().activeSelf());
}

TEST_F(ComboManagerTest, TheExcitedPhaseShoutsForEightSecondsAndALapsePlaysTheMiss) {
    RoundScene& r = BuildRound(60, WithSound);
    r.manager->SetGameState(GameState::PLAYING);
    for (int i = 0; i < 6; ++i) AcceptClear(*r.combo);
    // The sixth clear already doubles the score, but the shouting starts with the seventh.
    EXPECT_EQ(SoundManager::instance->stopTime, 0);
    AcceptClear(*r.combo);
    EXPECT_EQ(SoundManager::instance->stopTime, 8);
    EXPECT_TRUE(SoundManager::instance->loopSound->isPlaying());
    // 3.08 s pass, well short of the 8 s, so it is the lapse of the run that silences the loop and
    // not its own end.
    Step(185);
    EXPECT_EQ(SoundManager::instance->stopTime, 0);
    EXPECT_FALSE(SoundManager::instance->loopSound->isPlaying());
    EXPECT_EQ(SoundManager::instance->sfx->clip.get(), ClipOf(SoundManager::instance->sfxs, SFX::MISS_COMBO));
}

TEST_F(ComboManagerTest, AMessageNearTheScreensEdgeIsMovedIn) {
    RoundScene& r = BuildRound();
    // The label's x is held between -2.2 and 2.2, so 2.8 becomes 2.2 and -3.1 becomes -2.2, while
    // 0.5 and the height stay as given.
    r.bonus->keepWithinX = 2.2f;
    r.bonus->Open("Combos x 0", {2.8f, 1.5f, 1});
    EXPECT_FLOAT_EQ(r.bonus->gameObject().position().x, 2.2f);
    EXPECT_FLOAT_EQ(r.bonus->gameObject().position().y, 1.5f);
    r.bonus->Open("+2s", {-3.1f, 0, 1});
    EXPECT_FLOAT_EQ(r.bonus->gameObject().position().x, -2.2f);
    r.bonus->Open("+2s", {0.5f, 0, 1});
    EXPECT_FLOAT_EQ(r.bonus->gameObject().position().x, 0.5f);
}

}  // namespace
