// The shop popup: an avatars tab and an items tab, each a scrolling list of rows with the picture, the
// name, the description and the price (gold for avatars, gems for items); an owned row shows "Owned"
// where its price was.

#include "art/ScreenArt.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalList.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "scenes/mainmenu/MenuPopups.h"
#include "shop/AvatarController.h"
#include "shop/ItemController.h"
#include "shop/ShopAvatarEntry.h"
#include "shop/ShopController.h"
#include "shop/ShopItemEntry.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

// Rows are 630 wide in a list of 650, so 10 units stay free on either side.
constexpr Vector2 RowSize{630, 206};
constexpr float TabY = -352;
constexpr Vector2 ListCentre{0, 75};
constexpr Vector2 ListSize{650, 790};
constexpr Vector2 PriceAt{222, -56};    // beside the name, so the description has the row's width
constexpr size_t DescriptionLine = 28;  // characters of a description line at 30 units

// What every shop row has: the panel, the picture on a pale disc, the name and the description, and
// the "Owned" mark where the price goes.
struct RowParts {
    // Borrowed pointers to parts under the row's root, which the row templates copy into their
    // entry. Row sets them all, so none is null.
    engine::Image* picture;
    engine::Label* name;
    engine::Label* description;
    SceneObject* owned;
    engine::Label* ownedText;
    engine::Button* equip;  // offered once bought and not yet equipped, over the mark's words
};

// Builds what avatar and item rows share and leaves out the price, because avatars have two price
// buttons and items one. Positions are measured from the row's centre, so the visible area runs
// from -315 to 315 across and from -103 to 103 down.
RowParts Row(SceneObject& root) {
    engine::Scene& scene = root.scene();
    ScreenArt::Panel(root, RowSize, Color::Hex(0xfffdf7));
    ScreenArt::Disc(scene, "Backdrop", root, {-238, 0}, 128, Color::Hex(0xf6e7c8));
    auto& picture = ScreenArt::Emoji(scene, "Picture", root, {-238, 0}, 104, "", "?", Palette::AccentGold);
    auto& name = MenuArt::LeftText(scene, "Name", root, -160, -62, "", 38, 210);
    auto& description = MenuArt::LeftText(scene, "Description", root, -160, 36, "", MenuArt::RowText, 455);
    description.size.y = 120;
    // The mark stands at the same point as the price, so the two would overlap if both were shown.
    // It is hidden below, and a new row therefore starts out as not owned.
    auto& owned = ScreenArt::Element(scene, Controls::OWNED, root, PriceAt);
    ScreenArt::Emoji(scene, "Tick", owned, {-66, 0}, 40, "✅", "v", Palette::Grass);
    // Wide enough for "Equipped" as well as "Owned".
    auto& ownedText = ScreenArt::Text(scene, "Text", owned, {30, 0}, "Owned", 30, ScreenArt::OnPanel, 140);
    ownedText.color = Color::Hex(0x2f7d32);
    // A child of the owned mark, so it can be seen only while the mark is active too. Its listener
    // is left empty because Row does not know the entry's type; AvatarRow and ItemRow add their
    // own.
    auto& equip = ScreenArt::Button(scene, Controls::EQUIP, owned, {24, 0}, {140, 56}, "Equip", 30, {});
    equip.gameObject().SetActive(false);
    owned.SetActive(false);
    return {&picture, &name, &description, &owned, &ownedText, &equip};
}

// The function inside runs once for a row's root, after AvatarRow has returned, so the menu handle
// is captured by value. It builds the parts first and then hands them to the entry, which needs
// them all to fill and switch the row.
engine::Template AvatarRow(engine::Ref<MainMenu> menu) {
    return {"AvatarRow", [menu](SceneObject& root) {
                engine::Scene& scene = root.scene();
                auto& entry = root.AddComponent<ShopAvatarEntry>();
                const RowParts parts = Row(root);
                // One parent for both price buttons, kept by the entry as purcharsedMoney, so the
                // whole price can be switched off at once whichever side is showing.
                auto& price = ScreenArt::Element(scene, Controls::PRICE, root, PriceAt);
                const MenuArt::Price gold = MenuArt::PriceButton(scene, Controls::GOLD_SIDE, price, {0, 0},
                                                                 "🪙", Palette::AccentGold);
                const MenuArt::Price gems =
                    MenuArt::PriceButton(scene, Controls::GEM_SIDE, price, {0, 0}, "💎", Palette::GemBlue);
                // Both sides lie at the same place in the price, so only one may be active at a
                // time. Gold is the one a new row starts with.
                gems.side->SetActive(false);
                engine::Ref<ShopAvatarEntry> self = entry;
                // Both buttons get this same handler, so Buy is not told which one was pressed.
                // The handle is tested at the tap, since the row may be gone by then.
                auto buy = MenuArt::Tapped(menu, [self] {
                    if (self) self->Buy();
                });
                gold.button->AddListener(buy);
                gems.button->AddListener(buy);
                entry.purcharsedMoney = price;
                entry.goldButtonObject = *gold.side;
                entry.gemButtonObject = *gems.side;
                entry.avatarImg = *parts.picture;
                entry.txtName = *parts.name;
                entry.txtDescription = *parts.description;
                entry.txtGold = *gold.amount;
                entry.txtGem = *gems.amount;
                entry.goldButton = *gold.button;
                entry.gemButton = *gems.button;
                entry.ownedMark = *parts.owned;
                entry.ownedText = *parts.ownedText;
                entry.equipButton = *parts.equip;
                parts.equip->AddListener(MenuArt::Tapped(menu, [self] {
                    if (self) self->Equip();
                }));
                // Counted in characters, not units: it has to be changed together with the
                // description's text size and width in Row.
                entry.descriptionLineLength = DescriptionLine;
            }};
}

// Differs from AvatarRow in having gems as the only price, so there is no side to choose between.
engine::Template ItemRow(engine::Ref<MainMenu> menu) {
    return {"ItemRow", [menu](SceneObject& root) {
                engine::Scene& scene = root.scene();
                auto& entry = root.AddComponent<ShopItemEntry>();
                const RowParts parts = Row(root);
                const MenuArt::Price gems =
                    MenuArt::PriceButton(scene, Controls::PRICE, root, PriceAt, "💎", Palette::GemBlue);
                engine::Ref<ShopItemEntry> self = entry;
                gems.button->AddListener(MenuArt::Tapped(menu, [self] {
                    if (self) self->Buy();
                }));
                // With a single price button no extra parent is needed: the button's own side
                // object plays the part that the price element has in AvatarRow.
                entry.purcharsedMoney = *gems.side;
                entry.itemImg = *parts.picture;
                entry.txtName = *parts.name;
                entry.txtDescription = *parts.description;
                entry.txtGem = *gems.amount;
                entry.purchaseButton = *gems.button;
                entry.ownedMark = *parts.owned;
                entry.ownedText = *parts.ownedText;
                entry.equipButton = *parts.equip;
                parts.equip->AddListener(MenuArt::Tapped(menu, [self] {
                    if (self) self->Equip();
                }));
                entry.descriptionLineLength = DescriptionLine;
            }};
}

// A tab's content: its list.
SceneObject& Tab(engine::Scene& scene, SceneObject& popup, const char* name, engine::VerticalList*& list) {
    // Hands back two things: the shelf as the result and its list through the pointer reference,
    // which is set before the return and never null afterwards. The shelf starts hidden, so two
    // shelves at the same place do not show together.
    auto& tab = ScreenArt::Element(scene, name, popup, {0, 0});
    list = &MenuArt::List(scene, "List", tab, ListCentre, ListSize);
    tab.SetActive(false);
    return tab;
}

}  // namespace

void BuildShop(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto menu = context.menu;
    auto& shop = tumbleton::MenuPopups::Add<ShopController>(
        context, {.name = Controls::SHOP_POPUP, .title = "Shop", .closeButton = Controls::CLOSE_SHOP});
    SceneObject& popup = shop.gameObject();
    // The tab listener below keeps this handle and not the local reference, because it runs long
    // after BuildShop has returned.
    engine::Ref<ShopController> shopHandle = shop;

    // The tabs start on the avatars, as the shop's first showing does.
    const ScreenArt::Tabs tabs = ScreenArt::MakeTabs(
        scene, "Tabs", popup, {0, TabY}, {300, 80},
        {Controls::AVATARS_TAB_BUTTON, Controls::ITEMS_TAB_BUTTON}, 0, [menu, shop = shopHandle](size_t tab) {
            if (menu) menu->PlayButtonFX();
            // The index follows the order of the button names above: 0 is the avatars and anything
            // else the items. A third tab would need a case of its own here.
            if (shop) tab == 0 ? shop->OpenAvatars() : shop->OpenItems();
        });

    // Tab fills both pointers, so the two calls must come before the lists are dereferenced for
    // the shop and the controllers.
    engine::VerticalList* avatarList = nullptr;
    engine::VerticalList* itemList = nullptr;
    auto& avatarsTab = Tab(scene, popup, Controls::AVATAR_SHELF, avatarList);
    auto& itemsTab = Tab(scene, popup, Controls::ITEM_SHELF, itemList);
    shop.avatarsTab = avatarsTab;
    shop.itemsTab = itemsTab;
    shop.avatarList = *avatarList;
    shop.itemList = *itemList;
    // Copies the tabs, since the local goes away with this function while the shop keeps the
    // callback. Through it the controller can move the tab bar back to the avatars without knowing
    // about ScreenArt.
    shop.selectAvatarsTab = [tabs] { tabs.Select(0); };

    // Each shelf carries its own controller, which gets the data, the list object to fill and the
    // row template. The data comes from the same context fields as the inventory's loaders.
    auto& avatars = avatarsTab.AddComponent<AvatarController>();
    avatars.avatars = context.avatars;
    avatars.avatarsContainer = avatarList->gameObject();
    avatars.avatarItem = AvatarRow(menu);
    auto& items = itemsTab.AddComponent<ItemController>();
    items.items = context.items;
    items.itemsContainer = itemList->gameObject();
    items.itemPrefab = ItemRow(menu);

    context.menu->shop = shop;
}

}  // namespace tumbleton
