// The home of the menu (the social popup) with the title, the player's best score and the big Play
// button, and the navigation bar along the bottom that opens the shop, the inventory, the settings and
// the friends notice (still on its way).

#include <string>

#include "art/ScreenArt.h"
#include "menus/ButtonController.h"
#include "menus/MainMenu.h"
#include "menus/PopupController.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/Attributes.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "social/SocialMenu.h"

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr float NavY = 575;
constexpr Vector2 NavButton{132, 112};

void Welcome(engine::Scene& scene, SceneObject& tab) {
    ScreenArt::Text(scene, "Title", tab, {0, -400}, "Tumbleton", 112, ScreenArt::OnArt);
    ScreenArt::Emoji(scene, "Bunny", tab, {-170, -200}, 140, "🐰", "B", Color::Hex(0xf0e0e0));
    ScreenArt::Emoji(scene, "Basket", tab, {0, -230}, 160, "🧺", "B", Palette::Soil);
    ScreenArt::Emoji(scene, "Puppy", tab, {170, -200}, 140, "🐶", "P", Color::Hex(0xc09060));
}

SceneObject& BestScore(engine::Scene& scene, SceneObject& home) {
    auto& badge = ScreenArt::Element(scene, "HighScore", home, {0, -40});
    ScreenArt::Panel(badge, {440, 90}, Palette::PanelFill);
    ScreenArt::Emoji(scene, "Cup", badge, {-170, 0}, 60, "🏆", "H", Palette::AccentGold);
    MenuArt::LeftText(scene, "Value", badge, -125, 0, "Best " + std::to_string(Attributes::GetHighScore()),
                      38, 320);
    return badge;
}

void NavigationBar(MainMenuContext& context, SceneObject& bar) {
    engine::Scene& scene = context.scene;
    auto menu = context.menu;
    auto buttons = context.buttons;
    struct Entry {
        const char* name;
        const char* emoji;
        const char* caption;
        std::function<void()> action;
    };
    const Entry entries[] = {
        {"HomeButton", "🏠", "Home",
         [menu, buttons] {
             if (menu) menu->OpenSocial();
             if (buttons) buttons->GoMenu();
         }},
        {"ShopButton", "🛒", "Shop",
         [menu, buttons] {
             if (menu) menu->OpenShop();
             if (buttons) buttons->GoShop();
         }},
        {"InventoryButton", "🎒", "Bag",
         [menu, buttons] {
             if (menu) menu->OpenInventory();
             if (buttons) buttons->GoIventory();
         }},
        {"SettingsButton", "⚙️", "Settings",
         [menu, buttons] {
             if (menu) menu->OpenSettings();
             if (buttons) buttons->GoSettingPopup();
         }},
        {"FriendsButton", "👥", "Friends",
         [menu] {
             if (menu) menu->OpenCommingSoom();
         }},
    };
    const float step = engine::CanvasWidth / std::size(entries);
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        MenuArt::IconButton(scene, e.name, bar, {-engine::CanvasWidth / 2 + step * (i + 0.5f), 0}, NavButton,
                            e.emoji, e.caption, Color::Hex(0xffe39a), MenuArt::Tapped(menu, e.action));
    }
}

}  // namespace

void BuildHome(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& home = ScreenArt::Element(scene, "SocialPopup", *context.canvas, {0, 0});
    auto& social = home.AddComponent<SocialMenu>();
    auto& top = ScreenArt::Element(scene, "TopTab", home, {0, 0});
    Welcome(scene, top);
    social.topTab = top;
    auto& best = BestScore(scene, home);
    auto buttons = context.buttons;
    ScreenArt::Button(scene, "Play", home, {0, 170}, {420, 160}, "Play", 84,
                      MenuArt::Tapped(context.menu, [buttons] {
                          if (buttons) buttons->Play();
                      }));
    home.SetActive(false);  // the menu opens it at start

    auto& nav = ScreenArt::Element(scene, "MenuPopup", *context.canvas, {0, NavY});
    ScreenArt::Panel(nav, {engine::CanvasWidth, 136}, Palette::PanelFill.WithAlpha(0.92f),
                     Palette::PanelBorder, 0.1f)
        .raycastTarget = true;
    NavigationBar(context, nav);

    context.menu->social = social;
    ButtonController& b = *context.buttons;
    b.socialPopup = home;
    b.topPopup = top;
    b.highscoreResult = best;
    b.menuPopup = nav;
    context.panels->menuPopup = nav;
}
