// The screen kit's controls, tapped through the real pointer path on a small screen built with the kit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "art/ScreenArt.h"
#include "art/Sky.h"
#include "harness/GameHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

using namespace tumbleton;

namespace {

// Handles and call records that the scene builder fills in for the tests. The switch and the tabs
// append every reported change to their vector, so comparing a whole vector checks how often a
// callback ran, in which order and with which value. `music` stays null until the scene has been
// built.
struct Screen {
    engine::Toggle* music = nullptr;
    ScreenArt::Tabs tabs;
    std::vector<bool> musicCalls;
    std::vector<size_t> tabCalls;
};

// A settings-like screen: a sky, a switch, three tabs, a row and a popup over part of it.
class ScreenArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs with this fixture captured, so the controls it makes write straight
        // into `screen`; Boot names the same scene to have it built.
        engine::Engine::RegisterScene("KitScreen", [this](engine::Scene& scene) {
            ScreenArt::Camera(scene, Palette::SkyTop(true));
            ScreenArt::Sky(scene, nullptr, "Sky", ScreenArt::FarmSky(true), ScreenArt::Place::World);
            auto& canvas = ScreenArt::Layer(scene, "Canvas", 10);
            auto& panel = ScreenArt::Element(scene, "Panel", canvas, {0, 0});
            ScreenArt::Panel(panel, {640, 900});
            screen.tabs =
                ScreenArt::MakeTabs(scene, "Tabs", panel, {0, -360}, {190, 80}, {"Avatars", "Items", "Gems"},
                                    0, [this](size_t i) { screen.tabCalls.push_back(i); });
            ScreenArt::FigureRow(scene, panel, "Gold", {0, -200}, 560, "💰").value->SetText("120");
            ScreenArt::Text(scene, "MusicCaption", panel, {-120, -80}, "Music", 40, ScreenArt::OnPanel, 300);
            screen.music = &ScreenArt::Switch(scene, "Music", panel, {200, -80}, true,
                                              [this](bool on) { screen.musicCalls.push_back(on); });
            // The popup's layer is 20 against the panel's 10, which puts the dialog in front. It
            // starts open, so a test that wants to reach the panel has to tap Close first.
            auto& popups = ScreenArt::Layer(scene, "PopupCanvas", 20);
            auto& dialog = ScreenArt::Element(scene, "Dialog", popups, {0, 0});
            auto& box = ScreenArt::PopupBox(scene, dialog, {520, 360}, "Buy this?");
            // Closing only deactivates the dialog. The object lives on, which keeps the captured
            // reference usable and lets On still find it.
            ScreenArt::Button(scene, "Close", box, {0, 80}, {220, 84}, "Close", 40,
                              [&dialog] { dialog.SetActive(false); });
        });
        game.Boot("KitScreen");
        game.Step();
    }

    // Searches hidden objects too, then asks for activity through the whole parent chain. A name
    // that isn't in the scene answers false, the same as a hidden object.
    bool On(const std::string& object) const {
        const engine::SceneObject* found = game.scene().FindIncludingInactive(object);
        return found && found->activeInHierarchy();
    }
    // Reads the tab's visible marker, not its toggle value, so the look and the value can be
    // checked apart. The index isn't checked here and must be below the number of tabs.
    bool TabMarked(size_t i) const {
        return screen.tabs.tabs[i] && screen.tabs.tabs[i]->gameObject().Find("Selected")->activeSelf();
    }

    harness::GameHarness game;
    Screen screen;
};

TEST_F(ScreenArtTest, APopupsShadeTakesEveryPressUntilItCloses) {
    // The tap counts as delivered even though the switch never hears it, so the record of calls is
    // what shows that the press was stopped.
    EXPECT_TRUE(game.TapControl("Music"));
    EXPECT_TRUE(screen.musicCalls.empty()) << "the switch lies under the popup's shade";
    ASSERT_TRUE(game.TapControl("Close"));
    EXPECT_FALSE(On("Dialog"));
    EXPECT_TRUE(game.TapControl("Music"));
    // The switch was built on, so one tap that reaches it reports false. A single entry also
    // proves that the earlier, shaded tap wasn't kept for later.
    EXPECT_EQ(screen.musicCalls, std::vector<bool>{false});
}

TEST_F(ScreenArtTest, ASwitchShowsItsValueHoweverItWasSet) {
    ASSERT_TRUE(game.TapControl("Close"));
    const engine::SceneObject& lit = *screen.music->gameObject().Find("On");
    EXPECT_TRUE(lit.activeSelf()) << "built on";
    game.TapControl("Music");
    EXPECT_FALSE(screen.music->isOn());
    EXPECT_FALSE(lit.activeSelf());
    // A screen filling itself from stored settings changes the look without a call.
    screen.music->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(lit.activeSelf());
    // Still only the tap's entry: setting the value silently lit the switch again but added no
    // call.
    EXPECT_EQ(screen.musicCalls, std::vector<bool>{false});
}

TEST_F(ScreenArtTest, ExactlyOneTabIsSelectedAndOnlyANewChoiceIsReported) {
    ASSERT_TRUE(game.TapControl("Close"));
    ASSERT_EQ(screen.tabs.tabs.size(), 3u);
    EXPECT_TRUE(TabMarked(0));
    EXPECT_FALSE(TabMarked(1));

    game.TapControl("Items");
    game.TapControl("Items");    // the selected tab again: nothing changes
    game.TapControl("Avatars");  // back to the first
    // Tab 0 is selected at the start, so the three taps give 1, nothing, then 0.
    EXPECT_EQ(screen.tabCalls, (std::vector<size_t>{1, 0}));
    EXPECT_TRUE(TabMarked(0));
    EXPECT_TRUE(screen.tabs.tabs[0]->isOn());
    EXPECT_FALSE(screen.tabs.tabs[1]->isOn());

    screen.tabs.Select(2);
    screen.tabs.Select(7);  // no such tab
    // Selecting from code reports like a tap, which adds the 2. Index 7 is beyond the three tabs,
    // so it adds nothing and leaves tab 2 marked.
    EXPECT_EQ(screen.tabCalls, (std::vector<size_t>{1, 0, 2}));
    EXPECT_TRUE(TabMarked(2));
    EXPECT_FALSE(TabMarked(0));

    // The picture is written only when the variable names a folder, so an ordinary run leaves no
    // file behind.
    if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
        EXPECT_TRUE(game.Screenshot(std::string(folder) + "/kit-screen.png"));
    }
}

}  // namespace
