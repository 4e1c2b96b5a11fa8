// Every control name that code outside a screen's builder uses comes from the screen's header of
// constants (menus/<Screen>Controls.h). Each screen is built and brought to where all it builds
// exists (every popup opened, every list filled); then a button or switch whose name its constants do
// not give fails, and so does a constant that names nothing the screen built.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <span>
#include <sstream>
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

// The browser test and the page's driver it shares with the web measurements (JavaScript, which cannot
// include the headers) ask the page for controls by name: each must be one that some screen's constants
// give.
TEST(ControlNamesOfThePage, TheBrowserTestAsksOnlyForNamedControls) {
    // The tests' folder is the one the test data folder is named in.
    const std::filesystem::path tests = std::filesystem::path(TUMBLETON_TEST_DATA).parent_path();
    std::stringstream text;
    for (const std::filesystem::path& script :
         {tests / "web" / "play-in-browser.mjs", tests.parent_path() / "web" / "drive.mjs"}) {
        std::ifstream file(script);
        ASSERT_TRUE(file) << script;
        text << file.rdbuf();
    }
    const std::string source = text.str();
    std::set<std::string_view> named;
    for (const Screen& screen : Screens) named.insert(screen.constants.begin(), screen.constants.end());
    // tapControl(page, "Next"), and control(page, name) in a loop over a list of names.
    const std::regex asked(
        R"re([cC]ontrol\(page, ("[^"]+")|for \(const name of \[([^\]]*)\]\) \{[^}]*ontrol\(page, name\))re");
    const std::regex quoted(R"re("([^"]+)")re");
    int asks = 0;
    for (auto m = std::sregex_iterator(source.begin(), source.end(), asked); m != std::sregex_iterator();
         ++m) {
        const std::string names = (*m)[1].str() + (*m)[2].str();
        for (auto q = std::sregex_iterator(names.begin(), names.end(), quoted); q != std::sregex_iterator();
             ++q) {
            ++asks;
            EXPECT_TRUE(named.contains((*q)[1].str()))
                << "the browser test asks for \"" << (*q)[1] << "\", which no screen's constants give";
        }
    }
    EXPECT_GT(asks, 5) << "the browser test's way of asking for a control has changed: update this reading";
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlNames, ::testing::ValuesIn(Screens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
