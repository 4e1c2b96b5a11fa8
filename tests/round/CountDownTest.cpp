/*
 * Takes the opening countdown of a round through its steps by calling Count() directly, without
 * waiting for an animation. The fixture adds a CountDown with five pictures, and the sound, to a
 * built round. Five calls show one picture each, four of them with a voice, and the sixth hands
 * the round over to PLAYING and gives up the object.
 */
#include <string>
#include <vector>

#include "RoundTest.h"
#include "round/CountDown.h"

using namespace tumbleton;

namespace {

class CountDownTest : public RoundTest {
protected:
    // The callback runs while BuildRound sets up the scene, and it stores the pointer the tests
    // use. The pictures are plain texts in a label, so a test can read which one is on show.
    RoundScene& BuildWithCountDown() {
        return BuildRound(60, [this](engine::Scene& scene) {
            WithSound(scene);
            auto& object = scene.CreateObject("CountDown");
            countdown = &object.AddComponent<CountDown>();
            countdown->image = scene.CreateObject("Picture", &object).AddComponent<engine::Label>();
            countdown->sprites = {"Ready?", "3", "2", "1", "Go!"};
        });
    }
    CountDown* countdown = nullptr;
};

TEST_F(CountDownTest, CreationEntersTheCountdownState) {
    RoundScene& r = BuildWithCountDown();
    EXPECT_EQ(r.manager->gameState, GameState::STARTGAMEPLAY);
    EXPECT_TRUE(engine::Log::Contains("Game State: STARTGAMEPLAY"));
}

TEST_F(CountDownTest, FivePicturesFourVoicesAndPlayOnTheSixthStep) {
    RoundScene& r = BuildWithCountDown();
    // A raw pointer could not tell that the object is gone; this handle turns false, which the
    // last line relies on.
    engine::Ref<CountDown> handle = countdown;
    struct StepSeen {
        std::string picture;
        bool voice;
        STARTOVER which;
    };
    // The first picture has no voice, so the voice named in its row is not looked at.
    const std::vector<StepSeen> steps{
        {"Ready?", false, STARTOVER::LAST_7S}, {"3", true, STARTOVER::COUNT03_START},
        {"2", true, STARTOVER::COUNT02_START}, {"1", true, STARTOVER::COUNT01_START},
        {"Go!", true, STARTOVER::START},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        countdown->Count();
        EXPECT_EQ(countdown->image->text(), steps[i].picture);
        EXPECT_EQ(SoundManager::instance->startOver->isPlaying(), steps[i].voice);
        if (steps[i].voice) {
            EXPECT_TRUE(VoicePlaying(steps[i].which));
        }
        EXPECT_EQ(r.manager->gameState, GameState::STARTGAMEPLAY);
    }
    countdown->Count();
    EXPECT_EQ(r.manager->gameState, GameState::PLAYING);
    EXPECT_FALSE(handle);
}

TEST_F(CountDownTest, AStepAfterPlayHasStartedDoesNothing) {
    RoundScene& r = BuildWithCountDown();
    for (int i = 0; i < 6; ++i) countdown->Count();
    ASSERT_EQ(r.manager->gameState, GameState::PLAYING);
    // Leaves PLAYING on purpose: a second start would set it again, and both the state and the log
    // would give it away.
    r.manager->SetGameState(GameState::EFFECT);
    engine::Log::Clear();
    countdown->Count();  // a late event of the same frame, before the object is gone
    EXPECT_EQ(r.manager->gameState, GameState::EFFECT);
    EXPECT_FALSE(engine::Log::Contains("Game State"));
}

TEST_F(CountDownTest, ItsAnimationEventsCallTheStep) {
    BuildWithCountDown();
    EXPECT_TRUE(countdown->InvokeEvent("Count"));
    EXPECT_EQ(countdown->image->text(), "Ready?");
}

}  // namespace
