// RoundWatch tells a hung round from a long one: a round hangs when neither its state nor its clock
// changes for a minute of game time, or when it has no result after an hour.

#include <gtest/gtest.h>

#include "round/RoundTest.h"
#include "scenes/bot/RoundWatch.h"

using namespace tumbleton;

namespace {

class RoundWatchTest : public RoundTest {
protected:
    // Ticks, looking at the round after each; returns the first hang seen, or empty after `frames`.
    std::string Watch(long frames, const std::function<void(long)>& eachTick = {}) {
        for (long i = 0; i < frames; ++i) {
            if (eachTick) eachTick(i);
            Step();
            if (std::string hang = watch.Step(); !hang.empty()) return hang;
        }
        return "";
    }
    RoundWatch watch;
};

TEST_F(RoundWatchTest, ARoundWhoseStateAndClockStandStillForAMinuteHasHung) {
    RoundScene& r = BuildRound();
    r.manager->SetGameState(GameState::PLAYING);
    EXPECT_EQ(Watch(60 * 45), "") << "a clock that ticks is a round that moves";
    r.manager->SetGameState(GameState::EFFECT);  // and nothing ever lands
    EXPECT_EQ(Watch(RoundWatch::StallFrames - 1), "");
    EXPECT_EQ(Watch(2), "round 1 has not moved for 3600 frames: state EFFECT, " +
                            std::to_string(static_cast<int>(r.clock->timeOver)) + " s left on the clock");
    EXPECT_LT(r.clock->timeOver, 20);
}

TEST_F(RoundWatchTest, ARoundGoingRoundInCirclesHasHungAfterAnHour) {
    RoundScene& r = BuildRound();
    r.manager->timeScale = 0;  // the clock stands still while the state flips for ever
    const std::string hang = Watch(RoundWatch::RoundFrames + 1, [&r](long i) {
        r.manager->SetGameState(i % 2 ? GameState::EFFECT : GameState::PLAYING);
    });
    EXPECT_EQ(hang,
              "round 1 has not reached its result in 216000 frames: state EFFECT, 60 s left on the clock");
}

TEST_F(RoundWatchTest, EachNewRoundIsWatchedFromItsStartAndNoRoundAtAllIsAHangToo) {
    BuildRound();
    EXPECT_EQ(Watch(RoundWatch::StallFrames - 10), "");
    BuildRound(60, {}, "AnotherRound");
    EXPECT_EQ(Watch(RoundWatch::StallFrames - 10), "") << "the new round's minute starts with it";
    EXPECT_EQ(watch.rounds(), 2);
    engine::Engine::RegisterScene("Empty", [](engine::Scene&) {});
    game->Boot("Empty");
    EXPECT_EQ(Watch(RoundWatch::StallFrames + 1), "no round began in 3600 frames (scene \"Empty\")");
}

}  // namespace
