// The intro, the title and the way a start of the app travels to the main menu, through taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "MenusTest.h"
#include "harness/GameHarness.h"
#include "menus/GameIntro.h"
#include "menus/LoginControls.h"
#include "menus/StoryControls.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"

using namespace tumbleton;

namespace {

using menus_test::LoadedScenes;
using menus_test::ShowingScene;
using Scenes = std::vector<std::string>;

// Each test gets a harness of its own and counts on it starting like a fresh install: one test
// expects IsPlayed to be false before it boots anything.
class SceneFlowTest : public ::testing::Test {
protected:
    // Looks the intro up in the current scene on each call and dereferences the result unchecked,
    // so call it only while Story is showing.
    GameIntro& Intro() { return *game.scene().FindObjectOfType<GameIntro>(); }
    // Boots the intro and runs its first frame, where it decides whether to show itself.
    void StartIntro() {
        game.Boot("Story");
        game.Step();
    }

    harness::GameHarness game;
};

TEST_F(SceneFlowTest, FirstStartRunsStoryLoadingLoginLoadingMainMenu) {
    StartIntro();
    // Four taps turn the pictures and the fifth leaves. A later start never gets this far, since
    // the intro then leaves on its first frame.
    for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(game.TapControl(StoryControls::NEXT));
    ASSERT_TRUE(game.StepUntilScene("Login", 600));
    game.Step();
    ASSERT_TRUE(game.TapControl(LoginControls::TAP_TO_START));
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    // The whole history is compared, so a jump that skipped the loading screen would fail even
    // though the last scene is right.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Story", "Loading", "Login", "Loading", "MainMenu"}));
}

TEST_F(SceneFlowTest, LaterStartsRunStoryLoadingMainMenu) {
    StartIntro();
    for (int tap = 0; tap < 5; ++tap) game.TapControl(StoryControls::NEXT);
    ASSERT_TRUE(game.StepUntilScene("Login", 600));

    // The restart keeps the stored seen flag but starts the list of loaded scenes anew, which is
    // why the expectation below holds no trace of the first run.
    game.SimulateRestart();
    game.Boot("Story");
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    EXPECT_EQ(LoadedScenes(), (Scenes{"Story", "Loading", "MainMenu"}));
}

TEST_F(SceneFlowTest, TheIntroCountsAsSeenAsSoonAsItStarts) {
    EXPECT_FALSE(Attributes::IsPlayed());
    StartIntro();
    EXPECT_TRUE(Attributes::IsPlayed());
    EXPECT_FALSE(game.scene().Find(StoryControls::BLACK_SCREEN)) << "the first picture is revealed";
    game.TapControl(StoryControls::NEXT);

    // Leaving halfway through the pictures: the next start skips them.
    game.SimulateRestart();
    // Only one picture was tapped away before the restart, so the flag has to be stored when the
    // intro starts and not when it ends.
    game.Boot("Story");
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    EXPECT_EQ(LoadedScenes(), (Scenes{"Story", "Loading", "MainMenu"}));
}

TEST_F(SceneFlowTest, AReturningPlayerLeavesTheIntroOnItsFirstFrame) {
    // Set before the boot, because the intro reads the flag on its first frame and decides there
    // whether to leave.
    Attributes::SetPlayed();
    StartIntro();
    EXPECT_EQ(ShowingScene(), "Loading");
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
}

TEST_F(SceneFlowTest, AReturningPlayersFirstFrameIsTheBlackCoverAndMakesNoPictureOfTheIntro) {
    Attributes::SetPlayed();
    game.Boot("Story");
    // Drawing is on for this single step, so the capture below holds the intro's first frame.
    engine::Engine::SetDrawing(true);
    game.Step();
    engine::Engine::SetDrawing(false);
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    ASSERT_TRUE(engine::Renderer::CaptureRgb(rgb, width, height));
    // An empty buffer would pass the next check, with zero black bytes out of zero.
    ASSERT_FALSE(rgb.empty());
    EXPECT_EQ(std::count(rgb.begin(), rgb.end(), uint8_t{0}), static_cast<std::ptrdiff_t>(rgb.size()))
        << "the first frame is black";
    // Pixels alone can't tell a cleared screen from one where text or shapes were drawn and then
    // covered, so the painter's own lists are checked too.
    engine::Painter* painter = engine::Renderer::painter();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(painter->glyphs().glyphCount(), 0u) << "no emoji rendered";
    EXPECT_EQ(painter->texts().size(), 0u) << "no caption or button text";
    EXPECT_EQ(painter->shapes().size(), 0u) << "no shape, not even the cover's box: a cleared screen";
    EXPECT_EQ(ShowingScene(), "Loading");
}

TEST_F(SceneFlowTest, SkipGoesToTheMenuThroughTheLoadingScreen) {
    StartIntro();
    game.TapControl(StoryControls::NEXT);
    ASSERT_TRUE(game.TapControl(StoryControls::SKIP));
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    // No Login here: skipping goes straight to the menu, while the fifth tap on the next button
    // goes to the title.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Story", "Loading", "MainMenu"}));
}

// After each tap: the four flags, the animator's parameters, the picture shown, the next step.
struct Step {
    // In the order isPic2 to isPic5. The animator's booleans of the same names must hold the same
    // values.
    std::array<bool, 4> flags;
    const char* picture;
    // Expected value of intro.i, which is the tap's number plus 2: 3 after the first tap, 6 after
    // the fourth.
    int next;
};

TEST_F(SceneFlowTest, EachOfFourTapsShowsTheNextPictureAndTheFifthLeavesForTheTitle) {
    const std::array<Step, 4> steps{{{{true, false, false, false}, "Pic2", 3},
                                     {{false, true, false, false}, "Pic3", 4},
                                     {{false, false, true, false}, "Pic4", 5},
                                     {{false, false, false, true}, "Pic5", 6}}};
    StartIntro();
    EXPECT_EQ(Intro().anim->currentState(), "Pic1");
    static constexpr std::array<const char*, 4> names{"isPic2", "isPic3", "isPic4", "isPic5"};
    for (size_t tap = 0; tap < steps.size(); ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        ASSERT_EQ(ShowingScene(), "Story");
        game.TapControl(StoryControls::NEXT);
        GameIntro& intro = Intro();
        const std::array<bool, 4> flags{intro.isPic2, intro.isPic3, intro.isPic4, intro.isPic5};
        // Comparing all four flags also proves that the tap cleared the one before: after the
        // second tap isPic2 is false again and only isPic3 is set.
        EXPECT_EQ(flags, steps[tap].flags);
        for (size_t f = 0; f < names.size(); ++f)
            EXPECT_EQ(intro.anim->GetBool(names[f]), steps[tap].flags[f]);
        EXPECT_EQ(intro.anim->currentState(), steps[tap].picture);
        EXPECT_EQ(intro.i, steps[tap].next);
    }
    game.TapControl(StoryControls::NEXT);
    EXPECT_EQ(ShowingScene(), "Loading");
    ASSERT_TRUE(game.StepUntilScene("Login", 600));
}

TEST_F(SceneFlowTest, PressesWhileTheTitleLoadsAskForTheTitleAgain) {
    StartIntro();
    for (int tap = 0; tap < 4; ++tap) game.TapControl(StoryControls::NEXT);
    GameIntro& intro = Intro();
    // Called directly instead of tapped, so no frame runs between the presses and the same intro
    // takes all three. The first one asks for the title as a fifth tap would; the repeats must not
    // move isPic5 or i.
    intro.PressedButton();
    intro.PressedButton();
    intro.PressedButton();
    EXPECT_TRUE(intro.isPic5);
    EXPECT_EQ(intro.i, 6);
    ASSERT_TRUE(game.StepUntilScene("Login", 600));
    // Loading and Login appear once each, so the repeated requests end in a single change of
    // scene.
    EXPECT_EQ(LoadedScenes(), (Scenes{"Story", "Loading", "Login"}));
}

TEST_F(SceneFlowTest, ThePromptIsBlankForHalfASecondThenBlinksEveryHalfSecond) {
    game.Boot("Login");
    const auto& text = [&]() -> const std::string& {
        return game.scene().Find(LoginControls::FLASHING_TEXT)->GetComponent<engine::Label>()->text();
    };
    // Frames counted from the boot, sampled away from the half-second edges.
    struct Sample {
        int frame;
        const char* shown;
    };
    // At 60 frames a second an edge falls every 30 frames: blank up to 30, shown up to 60, blank
    // up to 90, shown up to 120. Frames 40, 75 and 100 sit well inside their spans.
    const std::array<Sample, 5> samples{
        {{1, ""}, {25, ""}, {40, "Tab to continue!!"}, {75, ""}, {100, "Tab to continue!!"}}};
    int frame = 0;
    for (const Sample& s : samples) {
        // Steps only the difference to the last sample, such as 15 frames from 25 to 40, because
        // the frame numbers count from the boot.
        game.Step(s.frame - frame);
        frame = s.frame;
        EXPECT_EQ(text(), s.shown) << "frame " << frame;
    }
}

TEST_F(SceneFlowTest, ThePromptSwitchedOffStaysAsItWasWhenSwitchedOnAgain) {
    game.Boot("Login");
    // Frame 40 lies in the first shown span, so the text remembered below is the prompt and not a
    // blank.
    game.Step(40);
    auto* prompt = game.scene().Find(LoginControls::FLASHING_TEXT);
    const std::string before = prompt->GetComponent<engine::Label>()->text();
    prompt->SetActive(false);
    game.Step(5);
    prompt->SetActive(true);
    game.Step(120);
    EXPECT_EQ(prompt->GetComponent<engine::Label>()->text(), before);
}

}  // namespace
