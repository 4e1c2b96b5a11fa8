/*
 * Steps a round's clock one frame at a time and checks its countdown, label, bar, hurry-up voice
 * and item unlock against the round's state. The tests build a round of a given length, put the
 * manager into a state, and then advance either by ticks through PlayTicks or by a fixed number of
 * frames through Step. At the usual 1/60 s a frame, about 60 frames of PLAYING make one tick. A
 * tick is recognised from outside, by k differing before and after a frame.
 */
#include <map>
#include <string>

#include "RoundTest.h"
#include "profile/Item.h"
#include "round/LoadTime.h"

using namespace tumbleton;

namespace {

// The counters live as long as one test, so tick numbers and frames run on from one PlayTicks call
// to the next. Frames stepped directly with Step are not counted in them.
class LoadTimeTest : public RoundTest {
protected:
    // Plays until the clock has ticked `count` more times (or `limit` frames pass); returns the frames
    // stepped and notes the frame of every tick.
    int PlayTicks(LoadTime& clock, int count, int limit = 100000) {
        int frames = 0;
        for (int seen = 0; seen < count && frames < limit; ++frames) {
            const float kBefore = clock.k;
            Step();
            // However far k moves, a frame counts as one tick at most.
            if (clock.k != kBefore) {
                ++seen;
                // The loop has not yet counted the current frame, hence the + 1: a first tick in
                // the 60th frame finds frames at 59 and is noted as 60.
                frameOfTick[++ticks] = totalFrames + frames + 1;
            }
        }
        // Added only after the loop, because the notes above need the total of the earlier calls
        // alone.
        totalFrames += frames;
        return frames;
    }
    std::map<int, int> frameOfTick;  // tick number (1 = first) -> frames stepped by then
    int ticks = 0;
    int totalFrames = 0;
};

TEST_F(LoadTimeTest, ASixtySecondRoundVoicesAtFiftyThreeUnlocksAtTenAndEndsAtSixty) {
    RoundScene& r = BuildRound(60, WithSound);
    r.manager->SetGameState(GameState::PLAYING);
    EXPECT_EQ(r.clock->timeOver, 60);

    PlayTicks(*r.clock, 10);
    EXPECT_EQ(r.clock->timeOver, 50);
    EXPECT_TRUE(r.clock->viewItem);
    // 50 - 42 = 8, one second before the voice is due, so the next tick alone has to start it.
    PlayTicks(*r.clock, 42);
    EXPECT_EQ(r.clock->timeOver, 8);
    EXPECT_FALSE(VoicePlaying(STARTOVER::LAST_7S));
    PlayTicks(*r.clock, 1);
    EXPECT_EQ(r.clock->timeOver, 7);
    EXPECT_TRUE(VoicePlaying(STARTOVER::LAST_7S));
    PlayTicks(*r.clock, 6);
    EXPECT_EQ(r.clock->timeOver, 1);
    EXPECT_EQ(r.manager->gameState, GameState::PLAYING);
    PlayTicks(*r.clock, 1);
    EXPECT_EQ(r.clock->timeOver, 0);
    EXPECT_EQ(r.manager->gameState, GameState::EFFECT);
    EXPECT_TRUE(VoicePlaying(STARTOVER::TIME_OVER));
    EXPECT_NEAR(r.timeBar->fillAmount, 0, 1e-5);
    EXPECT_EQ(r.clock->timeText->text(), "0");
    // The 60 ticks took 60 seconds of play, give or take a frame of rounding.
    EXPECT_NEAR(frameOfTick[60], 3600, 2);
    EXPECT_NEAR(frameOfTick[1], 60, 2);
}

TEST_F(LoadTimeTest, TheClockNeverTicksAgainOnceTimeIsUp) {
    RoundScene& r = BuildRound(60);
    r.manager->SetGameState(GameState::PLAYING);
    PlayTicks(*r.clock, 60);
    ASSERT_EQ(r.manager->gameState, GameState::EFFECT);
    // The last animals' clears land in PLAYING for a moment.
    r.manager->SetGameState(GameState::PLAYING);
    // Getting the whole limit of 600 frames (10 s) back means no earlier frame ticked; the check
    // of timeOver covers the last one.
    EXPECT_EQ(PlayTicks(*r.clock, 1, 600), 600);
    EXPECT_EQ(r.clock->timeOver, 0);
    EXPECT_EQ(r.manager->gameState, GameState::PLAYING);
}

TEST_F(LoadTimeTest, TimeOutsidePlayingDoesNotUseUpTheRound) {
    RoundScene& r = BuildRound(60);
    for (GameState idle : {GameState::STARTGAMEPLAY, GameState::EFFECT, GameState::PAUSE}) {
        r.manager->SetGameState(idle);
        // 300 frames are 5 s, which would bring the clock to 55 if it ran in these states.
        Step(300);
        EXPECT_EQ(r.clock->timeOver, 60) << ToString(idle);
        EXPECT_EQ(r.clock->timeText->text(), "60");
    }
    r.manager->SetGameState(GameState::PLAYING);
    // The first tick comes at about frame 60 and the second at about 120, so 62 frames allow for
    // rounding and still hold just one.
    Step(62);
    EXPECT_EQ(r.clock->timeOver, 59);
}

TEST_F(LoadTimeTest, ATimeScaleSettingOfZeroStopsTheClock) {
    RoundScene& r = BuildRound(60);
    r.manager->SetGameState(GameState::PLAYING);
    r.manager->timeScale = 0;
    Step(300);
    EXPECT_EQ(r.clock->timeOver, 60);
}

TEST_F(LoadTimeTest, FourSecondsAddedAtFiveLeftMakeNineAndTheVoiceComesAgainAtSeven) {
    RoundScene& r = BuildRound(60, WithSound);
    r.manager->SetGameState(GameState::PLAYING);
    PlayTicks(*r.clock, 55);
    ASSERT_EQ(r.clock->timeOver, 5);
    // As if the hurry-up voice were still on.
    SoundManager::instance->PlaySTART_OVER(STARTOVER::LAST_7S);
    ASSERT_TRUE(VoicePlaying(STARTOVER::LAST_7S));
    const float fill = r.timeBar->fillAmount;
    r.clock->AddTime(4);
    EXPECT_EQ(r.clock->timeOver, 9);
    EXPECT_EQ(r.clock->time, 64);
    EXPECT_FALSE(SoundManager::instance->startOver->isPlaying());
    // The bar grows by 4/60: time added during play is still measured against the 60 seconds the
    // round began with.
    EXPECT_NEAR(r.timeBar->fillAmount, fill + 4.f / 60, 1e-5);
    PlayTicks(*r.clock, 2);
    EXPECT_EQ(r.clock->timeOver, 7);
    EXPECT_TRUE(VoicePlaying(STARTOVER::LAST_7S));
    PlayTicks(*r.clock, 7);
    EXPECT_EQ(r.manager->gameState, GameState::EFFECT);
}

TEST_F(LoadTimeTest, FifteenSecondsAddedAtTheStartLengthenTheRoundAndRescaleTheBar) {
    RoundScene& r = BuildRound(60);
    // Added before play, the seconds also raise timePlay, so the bar stays full and each tick then
    // takes 1/75 of it.
    r.clock->AddTime(15);
    EXPECT_EQ(r.clock->timeOver, 75);
    EXPECT_EQ(r.clock->timePlay, 75);
    EXPECT_EQ(r.timeBar->fillAmount, 1);
    r.manager->SetGameState(GameState::PLAYING);
    PlayTicks(*r.clock, 1);
    EXPECT_NEAR(r.timeBar->fillAmount, 1 - 1.f / 75, 1e-5);
    EXPECT_EQ(r.clock->timeText->text(), "74");
    PlayTicks(*r.clock, 74);
    EXPECT_EQ(r.clock->timeOver, 0);
    EXPECT_NEAR(r.timeBar->fillAmount, 0, 1e-4);
    EXPECT_EQ(r.manager->gameState, GameState::EFFECT);
}

TEST_F(LoadTimeTest, AThreeSecondFrameTicksOnceAndCatchesUpOnTheNextTwoFrames) {
    RoundScene& r = BuildRound(60);
    r.manager->SetGameState(GameState::PLAYING);
    Step();
    // One frame of 3 s of game time: the state machine imposes its own time scale again from the next
    // frame on, so only this frame is long.
    engine::Time::timeScale = 180;
    Step();
    ASSERT_NEAR(engine::Time::deltaTime, 3, 1e-4);
    EXPECT_EQ(r.clock->timeOver, 59);
    Step();
    ASSERT_NEAR(engine::Time::deltaTime, 1.f / 60, 1e-6);
    // The long frame ticked once, and the two seconds left over are worked off one a frame: 59,
    // 58, 57. The fourth frame finds nothing owed.
    EXPECT_EQ(r.clock->timeOver, 58);
    Step();
    EXPECT_EQ(r.clock->timeOver, 57);
    Step();
    EXPECT_EQ(r.clock->timeOver, 57);
}

TEST_F(LoadTimeTest, ARoundThatNeverHasFiftySecondsLeftNeverUnlocksTheItem) {
    RoundScene& r = BuildRound(40);
    r.manager->SetGameState(GameState::PLAYING);
    PlayTicks(*r.clock, 40);
    EXPECT_EQ(r.manager->gameState, GameState::EFFECT);
    EXPECT_FALSE(r.clock->viewItem);
}

TEST_F(LoadTimeTest, TheItemUnlocksOnceEvenIfAddedTimePassesFiftyAgain) {
    // The manager is given a pointer to this object, so it has to outlive the stepping below.
    const Item bottle{2, "Bottle", "Clears one kind", 2, "🍾"};
    RoundScene& r = BuildRound(60);
    r.manager->selectedItem = &bottle;
    r.manager->SetGameState(GameState::PLAYING);
    PlayTicks(*r.clock, 10);
    ASSERT_TRUE(r.itemPopup->activeSelf());
    // Hidden by hand, so that a second unlock would show as the popup being active again.
    r.itemPopup->SetActive(false);
    // 50 + 5 = 55, and five ticks later the clock passes 50 for the second time.
    r.clock->AddTime(5);
    PlayTicks(*r.clock, 5);
    EXPECT_EQ(r.clock->timeOver, 50);
    EXPECT_FALSE(r.itemPopup->activeSelf());
}

}  // namespace
