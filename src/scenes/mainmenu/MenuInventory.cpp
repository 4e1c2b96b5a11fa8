// The inventory popup: the equipped avatar and item in two slots at the top, and under them two
// scrolling lists of what the player owns; tapping a row equips it (a tick marks the equipped row).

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
#include "shop/EmptyListHint.h"
#include "shop/InventoryAvatarEntry.h"
#include "shop/InventoryAvatarLoader.h"
#include "shop/InventoryController.h"
#include "shop/InventoryItemEntry.h"
#include "shop/InventoryItemLoader.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

// The columns stand at x -166 and 166. With lists 320 wide they span -326 to -6 and 6 to 326,
// which leaves 12 units between them.
constexpr float ColumnX = 166;
constexpr Vector2 SlotSize{310, 150};
constexpr Vector2 RowSize{300, 116};
// In the column's coordinates, where y grows downward, the list runs from 175 - 295 = -120 to 470
// and so stays below its caption at -160.
constexpr Vector2 ListCentre{0, 175};
constexpr Vector2 ListSize{320, 590};

// A picture, a name and a button over the whole of it; `size` decides how big.
struct Card {
    // Borrowed pointers to components under the card's root, good only while that root lives.
    // MakeCard fills all three from references, so none is null.
    engine::Image* picture;
    engine::Label* name;
    engine::Button* button;
};

Card MakeCard(SceneObject& root, Vector2 size, Color fill) {
    engine::Scene& scene = root.scene();
    ScreenArt::Panel(root, size, fill);
    auto& button = root.AddComponent<engine::Button>();
    button.size = size;
    const float left = -size.x / 2;
    auto& picture = ScreenArt::Emoji(scene, "Picture", root, {left + size.y * 0.45f, 0}, size.y * 0.7f, "",
                                     "?", Palette::AccentGold);
    auto& name = MenuArt::LeftText(scene, Controls::ROW_NAME, root, left + size.y * 0.9f, 0, "", 32,
                                   size.x - size.y * 0.9f - 10);
    return {&picture, &name, &button};
}

// The tick on a row whose avatar or item is equipped.
SceneObject& EquippedTick(SceneObject& root) {
    // Placed from RowSize, so it fits a list row and not the larger equipped slot: 300 by 116
    // gives (120, -30), near the row's top right corner.
    auto& tick = ScreenArt::Emoji(root.scene(), Controls::EQUIPPED, root,
                                  {RowSize.x / 2 - 30, -RowSize.y / 2 + 28}, 40, "✅", "v", Palette::Grass);
    tick.gameObject().SetActive(false);
    return tick.gameObject();
}

// Makes the whole card a button that runs the entry's equip method through MenuArt::Tapped. Equip
// is a pointer to a member function, which lets the avatar and item entries share this although
// their types differ.
template <class Entry, class Equip>
void Bind(engine::Ref<MainMenu> menu, Entry& entry, const Card& card, Equip equip) {
    // The listener outlives this call, so it holds a handle and tests it at each tap instead of
    // keeping the reference.
    engine::Ref<Entry> self = entry;
    card.button->AddListener(MenuArt::Tapped(menu, [self, equip] {
        if (self) (self.Get()->*equip)();
    }));
}

// Describes a row without building one: the function inside runs later on the root it is given, so
// the menu handle is captured by value.
engine::Template AvatarRow(engine::Ref<MainMenu> menu) {
    return {Controls::OWNED_AVATAR, [menu](SceneObject& root) {
                auto& entry = root.AddComponent<InventoryAvatarEntry>();
                const Card card = MakeCard(root, RowSize, Color::Hex(0xfffdf7));
                entry.avatarImage = *card.picture;
                entry.txtName = *card.name;
                entry.equippedMark = EquippedTick(root);
                Bind(menu, entry, card, &InventoryAvatarEntry::ActiveAvatar);
            }};
}

// Takes the same steps as AvatarRow with the item's entry type, picture field and equip method.
// The shared look belongs in MakeCard, so that both kinds of row change together.
engine::Template ItemRow(engine::Ref<MainMenu> menu) {
    return {Controls::OWNED_ITEM, [menu](SceneObject& root) {
                auto& entry = root.AddComponent<InventoryItemEntry>();
                const Card card = MakeCard(root, RowSize, Color::Hex(0xfffdf7));
                entry.itemImage = *card.picture;
                entry.txtName = *card.name;
                entry.equippedMark = EquippedTick(root);
                Bind(menu, entry, card, &InventoryItemEntry::ActiveItem);
            }};
}

// A column: its caption, its equipped slot above, its list below with a hint that shows while empty.
engine::VerticalList& Column(engine::Scene& scene, SceneObject& column, const char* slotCaption,
                             const char* listCaption) {
    ScreenArt::Text(scene, "SlotCaption", column, {0, -372}, slotCaption, 30, ScreenArt::OnPanel, 320);
    ScreenArt::Text(scene, "ListCaption", column, {0, -160}, listCaption, 32, ScreenArt::OnPanel, 320);
    // Has to come before the hint, whose parent is looked up as "Backing": the captions add
    // nothing of that name, so it is there only once the list is made.
    auto& list = MenuArt::List(scene, "List", column, ListCentre, ListSize);
    // Drawn under the rows, so the first row covers it.
    auto& hint = ScreenArt::Text(scene, "Empty", *column.Find("Backing"), {0, -ListSize.y / 2 + 70},
                                 "Nothing yet:\nvisit the shop!", 30, ScreenArt::OnPanel, 300);
    hint.size.y = 90;
    hint.color = Color::Hex(0x9a7b58);
    auto& shown = column.AddComponent<EmptyListHint>();
    shown.list = list.gameObject();
    shown.hint = hint.gameObject();
    return list;
}

}  // namespace

void BuildInventory(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto menu = context.menu;
    auto& inventory = tumbleton::MenuPopups::Add<InventoryController>(
        context,
        {.name = Controls::INVENTORY_POPUP, .title = "Inventory", .closeButton = Controls::CLOSE_INVENTORY});
    // With the default Frame look the contents go straight on the controller's object; a Notice
    // would need MenuPopups::Content to reach its box.
    SceneObject& popup = inventory.gameObject();

    auto& avatarColumn = ScreenArt::Element(scene, Controls::AVATAR_COLUMN, popup, {-ColumnX, 0});
    auto& avatarList = Column(scene, avatarColumn, "Equipped avatar", "Your avatars");
    auto& avatarSlot = ScreenArt::Element(scene, Controls::AVATAR_SLOT, avatarColumn, {0, -270});
    // The slot uses the same entry type as the list's rows but is given no equippedMark, since
    // only the rows carry a tick.
    auto& avatarEntry = avatarSlot.AddComponent<InventoryAvatarEntry>();
    const Card avatarCard = MakeCard(avatarSlot, SlotSize, Color::Hex(0xfff0c4));
    avatarEntry.avatarImage = *avatarCard.picture;
    avatarEntry.txtName = *avatarCard.name;
    Bind(menu, avatarEntry, avatarCard, &InventoryAvatarEntry::ActiveAvatar);
    auto& avatarLoader = avatarColumn.AddComponent<InventoryAvatarLoader>();
    avatarLoader.avatars = context.avatars;
    avatarLoader.avatarsContainer = avatarList.gameObject();
    avatarLoader.avatarPrefab = AvatarRow(menu);

    auto& itemColumn = ScreenArt::Element(scene, Controls::ITEM_COLUMN, popup, {ColumnX, 0});
    auto& itemList = Column(scene, itemColumn, "Equipped item", "Your items");
    auto& itemSlot = ScreenArt::Element(scene, Controls::ITEM_SLOT, itemColumn, {0, -270});
    auto& itemEntry = itemSlot.AddComponent<InventoryItemEntry>();
    const Card itemCard = MakeCard(itemSlot, SlotSize, Color::Hex(0xfff0c4));
    itemEntry.itemImage = *itemCard.picture;
    itemEntry.txtName = *itemCard.name;
    Bind(menu, itemEntry, itemCard, &InventoryItemEntry::ActiveItem);
    auto& itemLoader = itemColumn.AddComponent<InventoryItemLoader>();
    itemLoader.items = context.items;
    itemLoader.itemsContainer = itemList.gameObject();
    itemLoader.itemPrefab = ItemRow(menu);

    inventory.activeAvatar = avatarEntry;
    inventory.activeItem = itemEntry;
    inventory.avatarLoader = avatarLoader;
    inventory.itemLoader = itemLoader;

    // Add has already registered the popup by its name; this gives the menu the typed controller
    // as well.
    context.menu->inventory = inventory;
}

}  // namespace tumbleton
