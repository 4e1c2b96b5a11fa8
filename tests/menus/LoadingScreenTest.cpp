// The loading screen: every change of scene through it, and its bar following the load.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MenusTest.h"
#include "harness/GameHarness.h"
#include "menus/LoadingScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

using namespace tumbleton;

namespace {

using menus_test::LoadedScenes;
using menus_test::ShowingScene;
using Scenes = std::vector<std::string>;

// Drives scene changes through the loading screen and checks the exact list of scenes loaded, then
// what the bar showed during a slow load. Each test boots a scene on its own harness, asks for a
// load or lets the loading scene start by itself, and steps frames until the target shows. The bar
// test registers a scene whose preload steps record the bar's fill into a shared vector, which is
// compared once the load is over.
class LoadingScreenTest : public ::testing::Test {
protected:
    harness::GameHarness game;
};

struct LoadCase {
    const char* name;
    const char* requested;
    const char* lands;
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadThroughLoadingScreen : public LoadingScreenTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadThroughLoadingScreen, PassesTheLoadingSceneAndLandsOnTheTarget) {
    game.Boot("Login");
    game.Step();
    LoadingScreen::Load(GetParam().requested);
    // Two loads after the title: the loading screen, then where it went.
    ASSERT_TRUE(game.StepUntil([] { return LoadedScenes().size() == 3; }, 600, "three scenes were loaded"));
    // The extra frames give an unwanted further load time to show up in the list checked below.
    game.Step(10);
    EXPECT_EQ(ShowingScene(), GetParam().lands);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Login", "Loading", GetParam().lands}));
    // The stored target is the scene landed on, not the one asked for: a request for "Loading"
    // leaves "MainMenu" here.
    EXPECT_EQ(LoadingScreen::sceneToLoad, GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(Requests, LoadThroughLoadingScreen,
                         ::testing::Values(LoadCase{"LoadingItselfMeansTheMenu", "Loading", "MainMenu"},
                                           LoadCase{"TheMenu", "MainMenu", "MainMenu"},
                                           LoadCase{"TheTitle", "Login", "Login"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(LoadingScreenTest, EnteringLoadingWithoutAnEarlierLoadGoesToTheMenu) {
    game.Boot("Loading");
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    EXPECT_EQ(LoadedScenes(), (Scenes{"Loading", "MainMenu"}));
}

TEST_F(LoadingScreenTest, TheLoadingSceneNeverLoadsItselfAgain) {
    game.Boot("Login");
    game.Step();
    LoadingScreen::Load("Loading");
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    game.Step(10);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Login", "Loading", "MainMenu"}));
}

// A scene whose load takes six steps, so the bar has something to follow.
constexpr int SlowSteps = 6;
// At namespace scope because the registered steps capture nothing and can run after the function
// that added them has returned.
std::vector<float> barAtStep;

// Looks the bar up afresh at each call, and gives null when there is no active scene, no loading
// screen in it or no bar image set.
engine::Image* Bar() {
    auto* scene = engine::Engine::ActiveScene();
    auto* screen = scene ? scene->FindObjectOfType<LoadingScreen>() : nullptr;
    return screen && screen->cooldown ? screen->cooldown.Get() : nullptr;
}

void RegisterSlowScene() {
    // Keeps the six steps from being added a second time when the scene is already registered, as
    // the test expects exactly six readings.
    if (engine::Engine::HasScene("SlowField")) return;
    engine::Engine::RegisterScene("SlowField", [](engine::Scene&) {});
    // A step that finds no bar records -1, which matches none of the expected fractions and so
    // fails the test.
    for (int i = 0; i < SlowSteps; ++i)
        engine::Engine::AddPreloadStep("SlowField",
                                       [] { barAtStep.push_back(Bar() ? Bar()->fillAmount : -1.f); });
}

TEST_F(LoadingScreenTest, TheBarShowsTheProgressTheLoadReportedOnTheFrameBefore) {
    RegisterSlowScene();
    // Readings of an earlier run in the same process would otherwise add to the count.
    barAtStep.clear();
    game.Boot("Login");
    game.Step();
    LoadingScreen::Load("SlowField");
    ASSERT_TRUE(game.StepUntilScene("SlowField", 600));
    // Each step runs after the bar was set that frame, from the progress after the step before.
    ASSERT_EQ(barAtStep.size(), static_cast<size_t>(SlowSteps));
    // Step 0 reads 0, step 3 reads 0.5 and step 5 reads 5/6. A full bar is not among the readings,
    // since each is taken before its own step counts as done.
    for (int i = 0; i < SlowSteps; ++i)
        EXPECT_FLOAT_EQ(barAtStep[i], static_cast<float>(i) / SlowSteps) << "step " << i;
}

}  // namespace
