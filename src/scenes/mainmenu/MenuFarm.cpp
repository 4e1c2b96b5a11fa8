// The Farm popup: a slim strip along the bottom with a row per decoration, when it comes and, once the
// collection has all been played, its price; over the rest of the screen the menu's own farm
// (MenuFarmScene.cpp), spread out while the strip is open, shows what the level has brought and what
// was bought.

#include <string>

#include "art/ScreenArt.h"
#include "farm/Farm.h"
#include "farm/FarmCard.h"
#include "farm/FarmTable.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalList.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "scenes/mainmenu/MenuPopups.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

// The strip: the farm over most of the screen above it, the navigation bar below it.
constexpr Vector2 StripCentre{0, 300};
constexpr Vector2 StripSize{704, 400};
constexpr Vector2 RowSize{620, FarmCard::RowHeight};

void DecorationRow(engine::Scene& scene, engine::VerticalList& list, const Decoration& d, FarmCard& card,
                   engine::Ref<MainMenu> menu) {
    auto& row = ScreenArt::Element(scene, d.name.c_str(), list.gameObject(), {0, 0});
    ScreenArt::Panel(row, RowSize, Color::Hex(0xfffdf7));
    ScreenArt::Picture(scene, "Picture", row, {-255, 0}, 72, d.emoji);
    MenuArt::LeftText(scene, Controls::ROW_NAME, row, -200, -24, d.name, 34, 300);
    // The card's refresh wraps the state and fits the row to it.
    auto& state = MenuArt::LeftText(scene, "State", row, FarmCard::StateLeft, 22, "", FarmCard::StateFont,
                                    FarmCard::WideState);
    FarmCard::Row entry{d.id, state, {}, row};
    if (d.gold > 0) {
        const MenuArt::Price price =
            MenuArt::PriceButton(scene, Controls::BUY_DECORATION, row, {225, 0}, "🪙", Palette::AccentGold);
        price.amount->SetText(std::to_string(d.gold));
        engine::Ref<FarmCard> handle = card;
        const int id = d.id;
        price.button->AddListener(MenuArt::Tapped(menu, [handle, id] {
            if (handle) handle->Buy(id);
        }));
        entry.buy = *price.side;
    }
    card.rows.push_back(entry);
}

}  // namespace

void BuildFarm(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& card = MenuPopups::Add<FarmCard>(context, {.name = Controls::FARM_POPUP,
                                                     .title = "Your farm",
                                                     .closeButton = Controls::CLOSE_FARM,
                                                     .look = MenuPopups::Look::Strip,
                                                     .size = StripSize,
                                                     .centre = StripCentre});
    SceneObject& popup = MenuPopups::Content(card.gameObject());
    card.farm = context.farm;

    const float top = -StripSize.y / 2;
    card.summary = ScreenArt::Text(scene, "Summary", popup, {0, top + 116}, "", 30, ScreenArt::OnPanel, 520);
    auto& list = MenuArt::List(scene, Controls::DECORATION_LIST, popup, {0, top + 272}, {660, 236});
    for (const Decoration& d : FarmTable::Shared().decorations)
        DecorationRow(scene, list, d, card, context.menu);
    card.list = list;
    card.Refresh();
}

}  // namespace tumbleton
