// The focus ring: Tab walks a screen's controls in the order of its layout, the arrows go to the nearest
// control their way, Enter presses the focused one, an open popup keeps the focus until it closes, the
// pointer hides the ring, and a world that takes the keys keeps the arrows while no popup is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/TestCore.h"
#include "platform/Systems.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiPointer.h"

using namespace engine;
using namespace tumbleton;

namespace {

// What the world would read of the arrows after the UI had its turn.
class ArrowProbe final : public Component {
public:
    // Input::GetKeyDown holds for the tick of the press, so this is true when the UI left the
    // arrow alone in that tick and false again in the next one without it.
    void Update() override { rightLeft = Input::GetKeyDown(Key::Right); }
    bool rightLeft = false;
};

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallSystems();
        // The builder captures the fixture and fills `probe` and `popup` while LoadScene runs, so
        // neither may be used before that.
        Engine::RegisterScene("Focus", [this](Scene& s) {
            probe = &s.CreateObject("Probe").AddComponent<ArrowProbe>();
            auto& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            // Made out of order: the focus follows where they are, not when they were made.
            AddButton(s, canvas, "BottomRight", {500, 900});
            // The heights differ by 10 within a row (190 and 200, 900 and 910) to show that a row
            // is not an exact match of y.
            AddButton(s, canvas, "TopLeft", {100, 200});
            AddButton(s, canvas, "BottomLeft", {100, 910});
            AddButton(s, canvas, "TopRight", {500, 190});
            auto& open = AddButton(s, canvas, "Open", {300, 500});
            auto& toggle = s.CreateObject("Switch", &canvas);
            toggle.localPosition = {600, 500};
            toggle.AddComponent<Toggle>();
            AddButton(s, canvas, "Greyed", {300, 1100}).interactable = false;

            auto& top = s.CreateObject("PopupCanvas");
            top.AddComponent<Canvas>().sortingOrder = 10;
            popup = &s.CreateObject("Popup", &top);
            // Children are placed relative to the popup, so Cancel ends up at (260, 640) and Close
            // at (460, 640).
            popup->localPosition = {360, 640};
            auto& keys = popup->AddComponent<Dialog>();
            AddButton(s, *popup, "Cancel", {-100, 0});
            auto& close = AddButton(s, *popup, "Close", {100, 0});
            keys.defaultButton = close;
            // AddButton has already added the listener that records the name, so a press is noted
            // before the popup hides.
            close.AddListener([this] { popup->SetActive(false); });
            popup->SetActive(false);
            open.AddListener([this] { popup->SetActive(true); });
        });
        Engine::LoadScene("Focus");
        Engine::Tick();
    }
    Button& AddButton(Scene& s, SceneObject& parent, const char* name, Vector2 at) {
        auto& object = s.CreateObject(name, &parent);
        // `name` is kept as a bare pointer by the listener below, so callers must pass something
        // that outlives the button, such as a string literal.
        object.localPosition = {at.x, at.y, 0};
        auto& button = object.AddComponent<Button>();
        button.AddListener([this, name] { pressed.push_back(name); });
        return button;
    }
    // One key per tick, so each press is fully handled before the next one is queued.
    static void Press(Key key) {
        Input::QueueKey(key);
        Engine::Tick();
    }
    // Current() can be null, which reads as "none" instead of being dereferenced.
    static std::string Focused() { return Focus::Current() ? Focus::Current()->gameObject().name : "none"; }
    // The focused control's name after each of `n` presses of `key`.
    static std::vector<std::string> Walk(Key key, int n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            Press(key);
            names.push_back(Focused());
        }
        return names;
    }

    harness::TestCore core;
    ArrowProbe* probe = nullptr;
    SceneObject* popup = nullptr;
    std::vector<std::string> pressed;
};

using Names = std::vector<std::string>;

TEST_F(FocusTest, TabWalksTheControlsRowByRowAndRoundAndShiftTabWalksBack) {
    EXPECT_FALSE(Focus::RingShown());
    Press(Key::Tab);
    EXPECT_TRUE(Focus::RingShown());
    EXPECT_EQ(Focused(), "TopLeft") << "the first Tab only shows the ring, on the first control";
    // Six controls can take the focus, so the sixth Tab from TopLeft is back on it.
    EXPECT_EQ(Walk(Key::Tab, 6),
              (Names{"TopRight", "Open", "Switch", "BottomLeft", "BottomRight", "TopLeft"}))
        << "rows from the top, left to right within a row (190 and 200 are one row); the greyed button "
           "is skipped";
    EXPECT_EQ(Walk(Key::BackTab, 2), (Names{"BottomRight", "BottomLeft"}));
    EXPECT_TRUE(pressed.empty()) << "walking presses nothing";
}

TEST_F(FocusTest, TheOrderIsTheRowsFromTheTopEachFromLeftToRight) {
    std::vector<UiElement*> controls;
    // Asks for the list directly, with no key pressed. Greyed is left out because it is not
    // interactable, and the popup's two buttons because the popup is hidden.
    Focus::Controls(*Engine::ActiveScene(), controls);
    Names names;
    for (UiElement* c : controls) names.push_back(c->gameObject().name);
    EXPECT_EQ(names, (Names{"TopLeft", "TopRight", "Open", "Switch", "BottomLeft", "BottomRight"}));
}

TEST_F(FocusTest, ArrowsGoToTheNearestControlTheirWay) {
    Press(Key::Down);  // shows the ring on TopLeft
    EXPECT_EQ(Focused(), "TopLeft");
    // Open is nearer in a straight line (200 across and 300 down, about 360) than TopRight (400
    // across, 10 up), yet TopRight wins because it lies almost straight to the right.
    EXPECT_EQ(Walk(Key::Right, 1), Names{"TopRight"});
    EXPECT_EQ(Walk(Key::Down, 3), (Names{"Switch", "BottomRight", "BottomRight"}))
        << "straight below beats nearer at an angle; at the bottom there is nowhere further";
    EXPECT_EQ(Walk(Key::Left, 1), Names{"BottomLeft"});
}

TEST_F(FocusTest, EnterPressesTheFocusedControlAndAPopupKeepsTheFocusUntilItCloses) {
    // The first Tab shows the ring on TopLeft, the next two go to TopRight and Open.
    Walk(Key::Tab, 3);
    ASSERT_EQ(Focused(), "Open");
    Press(Key::Confirm);
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_EQ(pressed, Names{"Open"});
    // The popup opened during the previous tick; this one lets the focus notice it and move.
    Engine::Tick();
    EXPECT_EQ(Focused(), "Close") << "the ring moves to the popup's default button as it opens";
    EXPECT_EQ(Walk(Key::Tab, 3), (Names{"Cancel", "Close", "Cancel"})) << "round its own two controls only";
    // The screen below has controls higher up, such as TopLeft, but none in the popup is above
    // Cancel, so the focus stays.
    EXPECT_EQ(Walk(Key::Up, 1), Names{"Cancel"}) << "the arrows stay in the popup too";
    EXPECT_EQ(Walk(Key::Right, 1), Names{"Close"});
    Press(Key::Confirm);
    EXPECT_FALSE(popup->activeSelf());
    // Again a tick for the focus to notice the change. It does not return to Open, which had it
    // before the popup.
    Engine::Tick();
    EXPECT_EQ(Focused(), "TopLeft") << "the focus comes back to the screen's first control";
}

TEST_F(FocusTest, EnterFlipsAFocusedSwitch) {
    Walk(Key::Tab, 4);
    ASSERT_EQ(Focused(), "Switch");
    Press(Key::Confirm);
    EXPECT_TRUE(Engine::ActiveScene()->Find("Switch")->GetComponent<Toggle>()->isOn());
}

TEST_F(FocusTest, ThePointerHidesTheRingAndEnterThenGoesToTheDialogAsBefore) {
    Walk(Key::Tab, 3);
    Press(Key::Confirm);  // opens the popup, focus on its Close
    // Moves off the default button so that the two possible targets of Enter differ: Cancel by
    // focus, Close by default.
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "Cancel");
    // A move alone is enough to hide the ring; no press is needed.
    ui_test::Move({10, 10});
    EXPECT_FALSE(Focus::RingShown());
    Press(Key::Confirm);
    EXPECT_EQ(pressed, (Names{"Open", "Close"})) << "the dialog's default button, not the hidden focus";
}

TEST_F(FocusTest, AWorldThatTakesTheKeysKeepsTheArrowsUntilTabBringsTheRing) {
    Focus::WorldTakesKeys(Engine::ActiveScene());
    // In the other tests a first arrow shows the ring on TopLeft; here it must pass through to the
    // world.
    Press(Key::Right);
    EXPECT_FALSE(Focus::RingShown());
    EXPECT_TRUE(probe->rightLeft) << "the world read the arrow";
    Press(Key::Tab);
    EXPECT_TRUE(Focus::RingShown());
    Press(Key::Confirm);
    EXPECT_EQ(pressed, Names{"TopLeft"}) << "with the ring shown Enter is the control's";
    // The same arrow that hides the ring is also read by the world in that tick, so the player
    // loses no key press.
    Press(Key::Right);
    EXPECT_FALSE(Focus::RingShown()) << "an arrow gives the keys back to the world";
    EXPECT_TRUE(probe->rightLeft);
    // The setting is not a member of the fixture, so it is cleared here; otherwise it would still
    // name this scene after the test.
    Focus::WorldTakesKeys(nullptr);
}

}  // namespace
