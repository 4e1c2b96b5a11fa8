/*
 * Checks who gets a touch, the UI or the game, and what a tap does to the control it lands on.
 * Each test builds a small scene, sends pointer events in canvas coordinates and runs the engine's
 * tick. It then reads click counts kept by listeners and what a probe component saw from inside
 * the frame. The press decides the owner of a touch, and a click needs the release on the same
 * control as well. Which control is hit follows canvas order, child order, parent transforms and
 * whether objects are active.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "harness/TestCore.h"
#include "platform/Systems.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiSystem.h"

using namespace tumbleton;

namespace {

using namespace engine;

// Reads pointerOverUi and the samples' marks from inside the frame, where the game's components read it.
class PointerProbe final : public Component {
public:
    void Update() override {
        overUi = Input::pointerOverUi();
        // Cleared first, so the marks belong to the latest tick alone; a tick without samples
        // leaves the list empty.
        samplesOverUi.clear();
        for (const PointerSample& s : Input::pointerSamples()) samplesOverUi.push_back(s.overUi);
    }
    bool overUi = false;
    std::vector<bool> samplesOverUi;
};

class UiDispatchTest : public ::testing::Test {
protected:
    void SetUp() override { InstallSystems(); }

    // The builder stays registered after this returns, and it usually holds references to the
    // test's local variables, so the "Ui" scene must not be loaded again once those are gone.
    void Load(std::function<void(Scene&)> build) {
        Engine::RegisterScene("Ui", [this, build](Scene& s) {
            probe = &s.CreateObject("Probe").AddComponent<PointerProbe>();
            build(s);
        });
        Engine::LoadScene("Ui");
    }
    // `order` decides which canvas is on top; the order of creation does not.
    static SceneObject& AddCanvas(Scene& s, const char* name, int order) {
        auto& o = s.CreateObject(name);
        o.AddComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // A 200 x 100 button centred at (cx, cy) that counts its clicks.
    Button& AddButton(Scene& s, SceneObject& canvas, const char* name, Vector2 at, int& clicks) {
        auto& o = s.CreateObject(name, &canvas);
        o.localPosition = {at.x, at.y, 0};
        auto& b = o.AddComponent<Button>();
        b.size = {200, 100};
        // Holds a reference to the caller's counter, which must outlive the button. It is the
        // button's first listener, so it counts before those a test adds later.
        b.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // Tests read the probe and the counters straight after these calls; to put several events into
    // one tick they use Input::Queue... and Engine::Tick instead.
    static void Down(Vector2 p) { ui_test::Down(p); }
    static void Move(Vector2 p) { ui_test::Move(p); }
    static void Up(Vector2 p) { ui_test::Up(p); }

    harness::TestCore core;
    PointerProbe* probe = nullptr;
};

TEST_F(UiDispatchTest, PressAndReleaseOnAButtonClicksOnceAndTheUiTakesTheTouch) {
    int clicks = 0;
    Load([&](Scene& s) { AddButton(s, AddCanvas(s, "Canvas", 0), "Play", {360, 640}, clicks); });
    // The button covers x 260 to 460 and y 590 to 690, so the press and the later drag to (300,
    // 620) are both inside, though neither is at the centre.
    Down({380, 650});
    EXPECT_TRUE(probe->overUi);
    EXPECT_EQ(clicks, 0);
    Move({300, 620});
    EXPECT_TRUE(probe->overUi) << "the drag after a press on a control stays with the UI";
    Up({300, 620});
    EXPECT_EQ(clicks, 1);
    // A tick without pointer events: the touch no longer belongs to the UI, and the click is not
    // repeated.
    Engine::Tick();
    EXPECT_FALSE(probe->overUi);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDispatchTest, PressAndReleaseInOneTickClicks) {
    int clicks = 0;
    Load([&](Scene& s) { AddButton(s, AddCanvas(s, "Canvas", 0), "Play", {360, 640}, clicks); });
    // Both events wait for the same tick, so the click must come from the sequence of events and
    // not from comparing the button state between ticks.
    Input::QueuePointerDown({360, 640});
    Input::QueuePointerUp({360, 640});
    Engine::Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDispatchTest, EachTouchOfATickIsTheUisOrTheGamesAndAShownBlockingShadeTakesThemAll) {
    int clicks = 0;
    SceneObject* shade = nullptr;
    Load([&](Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas", 0);
        AddButton(s, canvas, "Play", {360, 640}, clicks);
        shade = &s.CreateObject("Shade", &canvas);
        shade->localPosition = {40, 40, 0};
        shade->AddComponent<Image>().blocksWorld = true;  // small and far away: blocking is not by place
        shade->SetActive(false);
    });
    // Five samples in one tick: a tap of two on Play, then a press, drag and release where there
    // is no control.
    auto twoTaps = [] {
        Input::QueuePointerDown({360, 640});
        Input::QueuePointerUp({360, 640});
        Input::QueuePointerDown({100, 1000});
        Input::QueuePointerMove({120, 1100});
        Input::QueuePointerUp({120, 1100});
        Engine::Tick();
    };
    twoTaps();
    EXPECT_EQ(clicks, 1);
    // Ownership is marked per sample: the two of the tap on Play are the UI's, the other three are
    // left to the game.
    EXPECT_EQ(probe->samplesOverUi, (std::vector<bool>{true, true, false, false, false}));
    shade->SetActive(true);
    twoTaps();
    EXPECT_EQ(clicks, 2) << "controls still work";
    // The second tap still hits no control, but the shown shade claims it, so all five samples are
    // marked.
    EXPECT_EQ(probe->samplesOverUi, (std::vector<bool>(5, true)));
    EXPECT_TRUE(probe->overUi);
}

TEST_F(UiDispatchTest, ANonInteractableButtonTakesThePressWithoutClicking) {
    int clicks = 0;
    Button* button = nullptr;
    Load([&](Scene& s) { button = &AddButton(s, AddCanvas(s, "Canvas", 0), "Buy", {360, 640}, clicks); });
    // Being greyed stops the click, not the hit: the press still belongs to the UI and does not
    // fall through to the game behind the button.
    button->interactable = false;
    Down({360, 640});
    EXPECT_TRUE(probe->overUi);
    Up({360, 640});
    EXPECT_EQ(clicks, 0);
}

struct MissCase {
    const char* name;
    Vector2 press, release;
};

// Takes the scene helpers from the fixture and the press and release points from the parameter.
class UiDispatchMiss : public UiDispatchTest, public ::testing::WithParamInterface<MissCase> {};

// A click needs both the press and the release on the same control.
TEST_P(UiDispatchMiss, DoesNotClick) {
    int clicks = 0, otherClicks = 0;
    Load([&](Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas", 0);
        AddButton(s, canvas, "Play", {360, 640}, clicks);
        // Quit covers y 850 to 950 and Play 590 to 690, so the two never overlap and (360, 900)
        // can hit Quit alone.
        AddButton(s, canvas, "Quit", {360, 900}, otherClicks);
    });
    Down(GetParam().press);
    Up(GetParam().release);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Touches, UiDispatchMiss,
                         ::testing::Values(MissCase{"PressOutsideReleaseInside", {100, 100}, {360, 640}},
                                           MissCase{"PressInsideReleaseOutside", {360, 640}, {100, 100}},
                                           MissCase{"PressOnOneReleaseOnAnother", {360, 640}, {360, 900}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(UiDispatchTest, APressOutsideEveryControlIsLeftToTheGame) {
    int clicks = 0;
    Load([&](Scene& s) { AddButton(s, AddCanvas(s, "Canvas", 0), "Play", {360, 640}, clicks); });
    // (100, 100) is outside Play, which starts at x 260. The owner is settled here, at the press,
    // and holds until the release.
    Down({100, 100});
    EXPECT_FALSE(probe->overUi);
    Move({360, 640});
    EXPECT_FALSE(probe->overUi) << "dragging onto a control after the press does not take the touch";
    Up({360, 640});
}

TEST_F(UiDispatchTest, TheHigherCanvasWinsAndABlockerTakesThePress) {
    int lowClicks = 0, highClicks = 0;
    Load([&](Scene& s) {
        // Created first but ordered on top.
        auto& popup = AddCanvas(s, "Popup", 5);
        auto& blocker = s.CreateObject("Blocker", &popup);
        blocker.localPosition = {360, 640, 0};
        auto& image = blocker.AddComponent<Image>();
        image.size = {720, 1280};
        // Makes the image take presses, though it has nothing to click.
        image.raycastTarget = true;
        // Added after the blocker, which covers it completely; as the later child it is still hit
        // first.
        AddButton(s, popup, "Close", {360, 300}, highClicks);
        AddButton(s, AddCanvas(s, "Hud", 0), "Pause", {360, 640}, lowClicks);
    });
    // This point is in the middle of Pause but outside Close, which covers y 250 to 350, so the
    // blocker is the element on top.
    Down({360, 640});
    Up({360, 640});
    EXPECT_EQ(lowClicks, 0) << "the popup's full-screen blocker covers the button below";
    EXPECT_TRUE(probe->overUi);
    Down({360, 300});
    Up({360, 300});
    EXPECT_EQ(highClicks, 1) << "within a canvas the element drawn last (the later child) is on top";
}

TEST_F(UiDispatchTest, AnInactiveCanvasTakesNothing) {
    int clicks = 0;
    Load([&](Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas", 0);
        AddButton(s, canvas, "Play", {360, 640}, clicks);
        // Only the canvas is switched off. The button itself stays active, yet must not be hit
        // under an inactive parent.
        canvas.SetActive(false);
    });
    Down({360, 640});
    EXPECT_FALSE(probe->overUi);
    Up({360, 640});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDispatchTest, ATapFlipsAToggleAndCallsItsBindingWithTheNewValue) {
    Toggle* toggle = nullptr;
    std::vector<bool> seen;
    Load([&](Scene& s) {
        auto& o = s.CreateObject("Music", &AddCanvas(s, "Canvas", 0));
        o.localPosition = {200, 200, 0};
        toggle = &o.AddComponent<Toggle>();
        toggle->size = {80, 80};
        toggle->onValueChanged.push_back([&](bool on) { seen.push_back(on); });
    });
    // Sets the starting value without calling the bindings, so `seen` holds nothing but the two
    // taps: on to off, then off to on.
    toggle->SetIsOnWithoutNotify(true);
    Down({200, 200});
    Up({200, 200});
    EXPECT_FALSE(toggle->isOn());
    Down({210, 190});
    Up({210, 190});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(UiDispatchTest, ChildPositionsAddUpAndAParentScaleScalesThem) {
    int clicks = 0;
    Button* button = nullptr;
    Load([&](Scene& s) {
        auto& canvas = AddCanvas(s, "Canvas", 0);
        auto& panel = s.CreateObject("Panel", &canvas);
        panel.localPosition = {360, 640, 0};
        panel.localScale = {0.5f, 0.5f, 1};
        button = &AddButton(s, panel, "Ok", {0, 200}, clicks);
    });
    // The panel's scale applies to the child's offset as well as its size: 640 + 200 x 0.5 = 740,
    // and 200 x 100 becomes 100 x 50. The button therefore covers y 715 to 765, so 760 hits and
    // 780 misses; unscaled it would reach 790.
    EXPECT_EQ(button->CanvasCenter(), (Vector2{360, 740}));
    EXPECT_EQ(button->ScaledSize(), (Vector2{100, 50}));
    Down({360, 760});
    Up({360, 760});
    EXPECT_EQ(clicks, 1);
    Down({360, 780});  // inside the unscaled button, outside the scaled one
    Up({360, 780});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDispatchTest, FindControlFindsActiveControlsByName) {
    int clicks = 0;
    Load([&](Scene& s) { AddButton(s, AddCanvas(s, "Canvas", 0), "Play", {360, 640}, clicks); });
    Scene& scene = *Engine::ActiveScene();
    Button* play = FindControl<Button>(scene, "Play");
    ASSERT_NE(play, nullptr);
    // The type must match as well as the name: there is a "Play", but it is not a Toggle, so the
    // result is null.
    EXPECT_EQ(FindControl<Toggle>(scene, "Play"), nullptr);
    EXPECT_EQ(FindControl<Button>(scene, "Missing"), nullptr);
    // Runs the listeners directly, with no pointer event or tick.
    play->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDispatchTest, AClickThatDestroysItsButtonIsSafe) {
    int clicks = 0;
    Button* button = nullptr;
    Load([&](Scene& s) { button = &AddButton(s, AddCanvas(s, "Canvas", 0), "Close", {360, 640}, clicks); });
    // The raw pointer would not show that the button is gone; the Ref turns false once it has been
    // destroyed.
    Ref<Button> handle = button;
    button->AddListener([button] { button->scene().Destroy(button->gameObject()); });
    button->AddListener([&clicks] { clicks += 100; });  // never reached: the button is gone
    Down({360, 640});
    Up({360, 640});
    // The listener from AddButton ran before the one that destroys the button; had the last one
    // run too, this would be 101.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(handle);
}

}  // namespace
