// Every control of every screen by the keys alone. Starting from each scene as the player meets it, the
// walk finds the screen's controls as the focus sees them, checks that Tab from the screen's first
// focus reaches every one of them and comes round again, presses each with Enter on a freshly opened
// copy of the screen, and follows every press that opens another screen of the same scene (a popup, a
// tab, a dialog), until no new screen turns up. Nothing here lists a control by name: a control added
// to any screen is walked too.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Toggle.h"

using namespace tumbleton;

namespace {

using engine::Key;

// A screen to walk: how to open it on a fresh game (its scene as met, then the presses that lead there,
// each the control's place in the focus order of the screen it was on).
struct Route {
    std::string start;
    std::vector<size_t> presses;
};

// The ways into the game's scenes, as a player meets them.
const std::map<std::string, std::function<void(harness::GameHarness&)>> Starts{
    {"Story", [](harness::GameHarness& g) { g.Boot("Story"), g.Step(2); }},
    {"Login", [](harness::GameHarness& g) { g.Boot("Login"), g.Step(2); }},
    {"MainMenu", [](harness::GameHarness& g) { g.Boot("MainMenu"), g.Step(2); }},
    {"MainMenu, back key",  // the exit dialog
     [](harness::GameHarness& g) {
         g.Boot("MainMenu");
         g.Step(2);
         g.PressBack();
     }},
    {"GamePlay, playing",
     [](harness::GameHarness& g) {
         g.Boot("GamePlay");
         (void)g.StepUntilState(GameState::PLAYING);
         (void)g.StepUntilStill();  // the first round's lesson (and its Skip) shows on a board at rest
         g.Step(2);
     }},
    {"GamePlay, paused",
     [](harness::GameHarness& g) {
         g.Boot("GamePlay");
         (void)g.StepUntilState(GameState::PLAYING);
         g.PressBack();
         g.Step();
     }},
    {"GamePlay, result",
     [](harness::GameHarness& g) {
         g.Boot("GamePlay");
         (void)g.StepUntilState(GameState::RESULT, 60 * 200);
         g.Step(30);
     }},
};

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name;
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) path = up->name + "/" + path;
    return path;
}

std::vector<engine::UiElement*> Controls() {
    std::vector<engine::UiElement*> controls;
    engine::Focus::Controls(*engine::Engine::ShownScene(), controls);
    return controls;
}

// What tells one screen from another: its scene and the controls it offers.
std::string Signature() {
    std::vector<std::string> names;
    for (engine::UiElement* c : Controls()) names.push_back(PathOf(c->gameObject()));
    std::sort(names.begin(), names.end());
    std::string out = engine::Engine::ShownScene()->name() + ":";
    for (const std::string& n : names) out += n + ";";
    return out;
}

// Ticks after a press for what it started to settle (a popup's closing pop, a scene switch begun).
constexpr int Settle = 30;

void PressKey(harness::GameHarness& game, Key key) {
    engine::Input::QueueKey(key);
    game.Step();
}

// Tab from the first focus to the control at `index` of the focus order (the first Tab shows the ring).
bool TabTo(harness::GameHarness& game, size_t index) {
    const std::vector<engine::UiElement*> controls = Controls();
    if (index >= controls.size()) return false;
    PressKey(game, Key::Tab);
    for (size_t i = 0; i < controls.size() && engine::Focus::Current() != controls[index]; ++i)
        PressKey(game, Key::Tab);
    return engine::Focus::Current() == controls[index];
}

// Opens the route's screen on the game; false when a press on the way could not be made.
bool Open(harness::GameHarness& game, const Route& route) {
    Starts.at(route.start)(game);
    for (size_t index : route.presses) {
        if (!TabTo(game, index)) return false;
        PressKey(game, Key::Confirm);
        game.Step(Settle);
    }
    return true;
}

std::string Describe(const Route& route) {
    std::string out = route.start;
    for (size_t p : route.presses) out += " > " + std::to_string(p);
    return out;
}

// Every control of the screen met by Tab from its first focus, each once, and round to the first again.
void CheckTabReachesAll(harness::GameHarness& game, const Route& route) {
    const std::vector<engine::UiElement*> controls = Controls();
    std::vector<engine::UiElement*> met;
    PressKey(game, Key::Tab);
    ASSERT_TRUE(engine::Focus::RingShown()) << Describe(route);
    const engine::UiElement* first = engine::Focus::Current();
    for (size_t i = 0; i < controls.size(); ++i) {
        met.push_back(engine::Focus::Current());
        PressKey(game, Key::Tab);
    }
    EXPECT_EQ(engine::Focus::Current(), first) << Describe(route) << ": Tab comes round to the first focus";
    std::sort(met.begin(), met.end());
    std::vector<engine::UiElement*> all = controls;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(met, all) << Describe(route) << ": Tab meets every control once";
}

// Presses the control at `index` with Enter; whether its own bindings ran.
bool PressedByEnter(harness::GameHarness& game, size_t index) {
    if (!TabTo(game, index)) return false;
    bool pressed = false;
    engine::UiElement* control = engine::Focus::Current();
    if (auto* button = dynamic_cast<engine::Button*>(control))
        button->AddListener([&pressed] { pressed = true; });
    else if (auto* toggle = dynamic_cast<engine::Toggle*>(control))
        toggle->onValueChanged.push_back([&pressed](bool) { pressed = true; });
    PressKey(game, Key::Confirm);
    game.Step(Settle);
    return pressed;
}

TEST(KeyboardWalk, EveryControlOfEveryScreenIsReachedByTabAndPressedByEnter) {
    constexpr size_t MostScreens = 80;  // a guard against a walk that never ends, far above the game's
    std::deque<Route> todo;
    for (const auto& [start, open] : Starts) todo.push_back({start, {}});
    std::set<std::string> seen;
    size_t controlsPressed = 0;
    while (!todo.empty() && seen.size() < MostScreens) {
        const Route route = todo.front();
        todo.pop_front();
        std::string signature;
        size_t count = 0;
        {
            harness::GameHarness game{{.seed = 5, .hour = 10}};
            if (!Open(game, route)) continue;
            signature = Signature();
            count = Controls().size();
            if (count == 0 || !seen.insert(signature).second) continue;
            CheckTabReachesAll(game, route);
        }
        for (size_t i = 0; i < count; ++i) {
            harness::GameHarness game{{.seed = 5, .hour = 10}};
            ASSERT_TRUE(Open(game, route)) << Describe(route);
            const std::string scene = engine::Engine::ShownScene()->name();
            EXPECT_TRUE(PressedByEnter(game, i))
                << Describe(route) << ": control " << i << " of " << signature;
            ++controlsPressed;
            // A press that opened another screen of the same scene leads on.
            if (engine::Engine::ShownScene()->name() == scene && Signature() != signature) {
                Route next = route;
                next.presses.push_back(i);
                todo.push_back(next);
            }
        }
    }
    EXPECT_LT(seen.size(), MostScreens);
    EXPECT_GT(seen.size(), 8u) << "the menu's popups, tabs and dialogs, the pause panel and the result";
    RecordProperty("screens", static_cast<int>(seen.size()));
    RecordProperty("controls", static_cast<int>(controlsPressed));
}

}  // namespace
