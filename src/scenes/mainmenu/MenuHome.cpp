// The navigation bar along the bottom of the menu: home (the social popup), the shop, the inventory, the
// settings and the friends list.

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

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr float NavY = 575;
constexpr Vector2 NavButton{132, 112};

void NavigationBar(MainMenuContext& context, SceneObject& bar) {
    engine::Scene& scene = context.scene;
    auto menu = context.menu;
    auto buttons = context.buttons;
    const std::vector<MenuArt::IconEntry> entries = {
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
             if (!menu) return;
             menu->OpenSocial();
             if (menu->social) menu->social->OpenFriends();
         }},
    };
    MenuArt::IconRow(scene, bar, {0, 0}, engine::CanvasWidth / static_cast<float>(entries.size()), NavButton,
                     menu, entries);
}

}  // namespace

void BuildHome(MainMenuContext& context) {
    auto& nav = ScreenArt::Element(context.scene, "MenuPopup", *context.canvas, {0, NavY});
    ScreenArt::Panel(nav, {engine::CanvasWidth, 136}, Palette::PanelFill.WithAlpha(0.92f),
                     Palette::PanelBorder, 0.1f)
        .raycastTarget = true;
    NavigationBar(context, nav);
    context.buttons->menuPopup = nav;
    context.panels->menuPopup = nav;
}

}  // namespace tumbleton
