// The Farm popup: the player's farm on a card, with what the level has brought and what was bought, and
// a row per decoration, when it comes and, once the collection has all been played, its price. (Drawn
// behind the home it only peeked through the gaps between the home's buttons, so it has a card of its
// own, a tap away in the navigation bar.)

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

constexpr Vector2 CardView{0, -168};
constexpr Vector2 RowSize{620, 104};

// The plot: the sky above the horizon, the fields below, and every decoration on it (hidden until the
// card's refresh shows those the player has).
void Plot(engine::Scene& scene, SceneObject& at, FarmCard& card) {
    const Vector2 size{FarmTable::PlotWidth, FarmTable::PlotHeight};
    const float skyHeight = FarmTable::Horizon + size.y / 2;
    ScreenArt::Panel(at, {size.x + 16, size.y + 16}, Palette::Soil, Palette::PanelBorder, 0.05f);
    ScreenArt::Fill(scene, "Sky", at, {0, -size.y / 2 + skyHeight / 2}, {size.x, skyHeight},
                    Palette::DaySkyTop);
    ScreenArt::Fill(scene, "Fields", at, {0, FarmTable::Horizon + (size.y - skyHeight) / 2},
                    {size.x, size.y - skyHeight}, Palette::Grass);
    for (const Decoration& d : FarmTable::Shared().decorations) {
        auto& picture = ScreenArt::Picture(scene, d.name.c_str(), at, {d.x, d.y}, d.size, d.emoji);
        picture.gameObject().SetActive(false);
        card.pictures.emplace_back(d.id, picture.gameObject());
    }
}

void DecorationRow(engine::Scene& scene, engine::VerticalList& list, const Decoration& d, FarmCard& card,
                   engine::Ref<MainMenu> menu) {
    auto& row = ScreenArt::Element(scene, d.name.c_str(), list.gameObject(), {0, 0});
    ScreenArt::Panel(row, RowSize, Color::Hex(0xfffdf7));
    ScreenArt::Picture(scene, "Picture", row, {-255, 0}, 72, d.emoji);
    MenuArt::LeftText(scene, Controls::ROW_NAME, row, -200, -24, d.name, 34, 300);
    auto& state = MenuArt::LeftText(scene, "State", row, -200, 22, "", MenuArt::RowText, 390);
    state.size.y = 52;
    FarmCard::Row entry{d.id, state, {}};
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
    auto& card = MenuPopups::Add<FarmCard>(
        context, {.name = Controls::FARM_POPUP, .title = "Your farm", .closeButton = Controls::CLOSE_FARM});
    SceneObject& popup = MenuPopups::Content(card.gameObject());

    Plot(scene, ScreenArt::Element(scene, Controls::FARM_VIEW, popup, CardView), card);
    card.summary = ScreenArt::Text(scene, "Summary", popup, {0, 86}, "", 32, ScreenArt::OnPanel, 620);
    auto& list = MenuArt::List(scene, Controls::DECORATION_LIST, popup, {0, 310}, {650, 360});
    for (const Decoration& d : FarmTable::Shared().decorations)
        DecorationRow(scene, list, d, card, context.menu);
    card.Refresh();
}

}  // namespace tumbleton
