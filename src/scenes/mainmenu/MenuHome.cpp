// The navigation bar along the bottom of the menu: home (the social popup), the shop, the inventory, the
// settings and the friends list.

#include <string>

#include "art/ScreenArt.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/Attributes.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "shop/ShopBadge.h"
#include "social/SocialMenu.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

constexpr float NavY = 575;
constexpr Vector2 NavButton{112, 112};

void NavigationBar(MainMenuContext& context, SceneObject& bar) {
    engine::Scene& scene = context.scene;
    auto menu = context.menu;
    // The switchboard opens a popup by its name.
    const auto open = [menu](const char* popup) {
        return [menu, popup] {
            if (menu) menu->Open(popup);
        };
    };
    const std::vector<MenuArt::IconEntry> entries = {
        {Controls::HOME_BUTTON, "🏠", "Home", open(Controls::SOCIAL_POPUP)},
        {Controls::SHOP_BUTTON, "🛒", "Shop", open(Controls::SHOP_POPUP)},
        {Controls::INVENTORY_BUTTON, "🎒", "Bag", open(Controls::INVENTORY_POPUP)},
        {Controls::FARM_BUTTON, "🌻", "Farm", open(Controls::FARM_POPUP)},
        {Controls::SETTINGS_BUTTON, "⚙️", "Settings", open(Controls::SETTING_POPUP)},
        {Controls::FRIENDS_BUTTON, "👥", "Friends",
         [menu] {
             if (!menu) return;
             menu->OpenSocial();
             if (menu->social) menu->social->OpenFriends();
         }},
    };
    MenuArt::IconRow(scene, bar, {0, 0}, engine::CanvasWidth / static_cast<float>(entries.size()), NavButton,
                     menu, entries);
    // The first time something in the shop can be paid for, a mark on its button says so.
    if (SceneObject* shop = bar.FindDeep(Controls::SHOP_BUTTON)) {
        auto& badge = ScreenArt::Element(scene, Controls::SHOP_BADGE, *shop, {40, -40});
        ScreenArt::Disc(scene, "Disc", badge, {0, 0}, 40, Palette::AccentGold);
        ScreenArt::Text(scene, "Text", badge, {0, 1}, "!", 30, ScreenArt::OnArt, 40);
        badge.SetActive(false);
        bar.AddComponent<ShopBadge>().badge = badge;
    }
}

}  // namespace

void BuildHome(MainMenuContext& context) {
    auto& nav = ScreenArt::Element(context.scene, Controls::MENU_POPUP, *context.canvas, {0, NavY});
    ScreenArt::Panel(nav, {engine::CanvasWidth, 136}, Palette::PanelFill.WithAlpha(0.92f),
                     Palette::PanelBorder, 0.1f)
        .raycastTarget = true;
    NavigationBar(context, nav);
}

}  // namespace tumbleton
