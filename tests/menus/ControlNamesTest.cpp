// Every control name that code outside a screen's builder uses comes from the screen's header of
// constants (menus/<Screen>Controls.h). Each screen is built and brought to where all it builds
// exists (every popup opened, every list filled); then a button or switch whose name its constants do
// not give fails, and so does a constant that names nothing the screen built.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "menus/AdvertControls.h"
#include "menus/GamePlayControls.h"
#include "menus/LoginControls.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "menus/Scenes.h"
#include "menus/StoryControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "profile/Attributes.h"
#include "round/GameManager.h"
#include "scenes/advert/DesktopServices.h"

using namespace tumbleton;

namespace {
namespace MainMenuControls = tumbleton::MainMenuControls;

struct Screen {
    const char* name;
    std::span<const char* const> constants;
    // Brings the screen to where everything it builds exists.
    std::function<void(harness::GameHarness&)> reach;

    friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
};

void ReachEveryMenuPopup(harness::GameHarness& game) {
    // Something in the bag, so its rows are built: the bear and the tractor.
    Attributes::PurchaseAvatar(7);
    Attributes::PurchaseItem(1);
    harness::MenuDriver menu(game);
    menu.Open();
    for (std::string_view popup : MainMenu::instance->PopupNames()) {
        MainMenu::instance->Open(popup);
        game.Step();
    }
    // The shop fills each tab the first time it shows.
    MainMenu::instance->Open(MainMenuControls::SHOP_POPUP);
    game.Step();
    menu.Tap(MainMenuControls::ITEMS_TAB_BUTTON);
    // The exit dialog.
    game.PressBack();
}

// The scene as it opens; what it builds later (the round's result) is built with it, hidden.
std::function<void(harness::GameHarness&)> Boot(const char* scene) {
    return [scene](harness::GameHarness& game) {
        game.Boot(scene);
        game.Step();
    };
}

// Into the round, past the countdown.
void ReachTheRound(harness::GameHarness& game) {
    game.Boot(Scenes::GAME_PLAY);
    game.StepUntilState(GameState::PLAYING);
}

// The house advert that the menu's Play shows once one has loaded.
void ReachTheAdvert(harness::GameHarness& game) {
    DesktopServices{.adsOn = true,
                    .adSeconds = 1,
                    .adFrequency = {.quietRounds = 0, .perRound = 100, .secondsBetween = 0},
                    .savePictures = false}
        .Install();
    harness::MenuDriver menu(game);
    menu.Open();
    game.StepSeconds(1.5f);
    menu.Tap(MainMenuControls::PLAY);
}

const Screen Screens[] = {
    {"Story", StoryControls::All, Boot(Scenes::STORY)},
    {"Login", LoginControls::All, Boot(Scenes::LOGIN)},
    {"Loading", {}, Boot(Scenes::LOADING)},
    {"MainMenu", MainMenuControls::All, ReachEveryMenuPopup},
    {"GamePlay", GamePlayControls::All, ReachTheRound},
    {"Advert", AdvertControls::All, ReachTheAdvert},
};

class ControlNames : public ::testing::TestWithParam<Screen> {
protected:
    harness::GameHarness game;
};

TEST_P(ControlNames, EveryControlIsNamedByTheConstantsAndEveryConstantNamesSomethingBuilt) {
    const Screen& screen = GetParam();
    screen.reach(game);
    const engine::Scene* shown = engine::Engine::ShownScene();
    ASSERT_NE(shown, nullptr);
    const std::set<std::string_view> constants(screen.constants.begin(), screen.constants.end());
    EXPECT_EQ(constants.size(), screen.constants.size()) << "a name is in All twice";

    std::set<std::string> built;
    std::set<std::string> unnamed;
    for (const auto& object : shown->objects()) {
        built.insert(object->name);
        const bool control = object->GetComponent<engine::Button>() || object->GetComponent<engine::Toggle>();
        if (control && !constants.contains(object->name)) unnamed.insert(object->name);
    }
    for (const std::string& name : unnamed)
        ADD_FAILURE() << screen.name << " builds a control named \"" << name
                      << "\" that its constants do not give: add it to its Controls.h and its All";
    for (std::string_view name : constants)
        EXPECT_TRUE(built.contains(std::string(name)))
            << screen.name << "'s constants give \"" << name << "\", which it does not build";
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlNames, ::testing::ValuesIn(Screens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
