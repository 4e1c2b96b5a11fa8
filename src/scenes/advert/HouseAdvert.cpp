/*
 * Builds a full-screen advert card for the game's own shop out of live catalogue data, so names,
 * pictures and prices follow the avatars and items as loaded. BuildHouseAdvert lays down the
 * backdrop, the close button and the headings, then has Wares and PowerUps fill the middle.
 * Nothing is kept between calls: each call builds a new card into the scene it is given and draws
 * its avatars anew.
 */
#include "scenes/advert/HouseAdvert.h"

#include <string>
#include <vector>

#include "art/ScreenArt.h"
#include "menus/AdvertControls.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Avatars.h"
#include "profile/Items.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr Color Backdrop = Color::Hex(0xfff1d6);
constexpr Color AdTag = Color::Hex(0x8a7a66);

// Up to three avatars that are sold for gold, drawn at random, in catalogue order.
std::vector<const Avatar*> OnSale() {
    // These point into the shared catalogue and are used only while the card is being built, so
    // nothing on the card depends on them later.
    std::vector<const Avatar*> sold;
    for (const Avatar& a : Avatars::Shared().avatars)
        if (a.gold > 0) sold.push_back(&a);
    // Taking out random entries until three are left, instead of picking three, is what keeps the
    // catalogue order: five on sale lose two, and the rest stay in sequence. With three or fewer,
    // all are shown.
    while (sold.size() > 3)
        sold.erase(sold.begin() + engine::Random::Range(0, static_cast<int>(sold.size())));
    return sold;
}

void Wares(engine::Scene& cover, SceneObject& card) {
    const std::vector<const Avatar*> sold = OnSale();
    const float step = 220;
    // Centres the row on the card for whatever number was found: three stand at -220, 0 and 220,
    // two at -110 and 110. With none, the loop below does not run and the row stays empty.
    const float first = -step * (static_cast<float>(sold.size()) - 1) / 2;
    for (size_t i = 0; i < sold.size(); ++i) {
        const Avatar& a = *sold[i];
        auto& ware = ScreenArt::Element(cover, "Ware", card, {first + step * static_cast<float>(i), -60});
        ScreenArt::Panel(ware, {200, 270}, Palette::PanelFill);
        ScreenArt::Disc(cover, "Backdrop", ware, {0, -50}, 140, Color::Hex(0xf6e7c8));
        ScreenArt::Picture(cover, "Picture", ware, {0, -50}, 116, a.sprite);
        ScreenArt::Text(cover, "Name", ware, {0, 50}, a.name, 36, ScreenArt::OnPanel, 190);
        ScreenArt::Emoji(cover, "Coin", ware, {-40, 100}, 40, "🪙", "$", Palette::AccentGold);
        ScreenArt::Text(cover, "Price", ware, {22, 100}, std::to_string(a.gold), 34, ScreenArt::OnPanel, 100);
    }
}

void PowerUps(engine::Scene& cover, SceneObject& card) {
    ScreenArt::Text(cover, "PowerUps", card, {0, 160}, "and power-ups for your rounds", 34,
                    ScreenArt::OnPanel, 620);
    std::vector<const Item*> items;
    // Items without a gem price are left out. Unlike the avatars, the rest are not cut to a fixed
    // number, so a longer catalogue makes a wider row.
    for (const Item& item : Items::Shared().items)
        if (item.gem > 0) items.push_back(&item);
    const float step = 120;
    // Centred in the same way as the avatars: four items stand at -180, -60, 60 and 180.
    const float first = -step * (static_cast<float>(items.size()) - 1) / 2;
    for (size_t i = 0; i < items.size(); ++i)
        ScreenArt::Picture(cover, "Item", card, {first + step * static_cast<float>(i), 250}, 90,
                           items[i]->sprite);
}

}  // namespace

void BuildHouseAdvert(engine::Scene& cover, std::function<void()> close) {
    auto& layer = ScreenArt::Layer(cover, "AdvertCanvas", 50);
    // Opaque and modal: the card is all the player sees, and nothing beneath it takes a touch.
    auto& backdrop = ScreenArt::Fill(cover, "Backdrop", layer, {0, 0}, engine::CanvasSize, Backdrop);
    // Both flags are needed for the card to be modal: one concerns touches on the interface, the
    // other those on the world behind it.
    backdrop.raycastTarget = true;
    backdrop.blocksWorld = true;

    auto& tag = ScreenArt::Element(cover, "AdTag", layer, {-300, -580});
    ScreenArt::Panel(tag, {84, 44}, AdTag, Color::Clear(), 0.4f);
    ScreenArt::Text(cover, "Text", tag, {0, 0}, "Ad", 28, ScreenArt::OnArt, 80);
    // The callback is moved into the button, so close must not be used after this line. The back
    // key reaches it through the same button, set as the dialog's cancel button below.
    auto& closeButton = ScreenArt::Button(cover, AdvertControls::CLOSE_ADVERT, layer, {290, -570}, {96, 96},
                                          "X", 48, std::move(close));
    // The back key closes the card, as a phone's back key closes an advertisement; Enter does nothing.
    layer.AddComponent<engine::Dialog>().cancelButton = closeButton;

    ScreenArt::Emoji(cover, "Shop", layer, {0, -400}, 170, "🛒", "S", Palette::AccentGold);
    ScreenArt::Text(cover, "Title", layer, {0, -250}, "The farm shop", 80, ScreenArt::OnPanel, 660);
    ScreenArt::Text(cover, "Line", layer, {0, -170}, "New friends for your farm!", 40, ScreenArt::OnPanel,
                    660);
    // Wares and PowerUps share this element as their parent, so their offsets must be chosen
    // together to keep the two rows from overlapping.
    auto& card = ScreenArt::Element(cover, "Wares", layer, {0, 130});
    Wares(cover, card);
    PowerUps(cover, card);
    ScreenArt::Text(cover, "Where", layer, {0, 520}, "Find them in the Shop of the main menu", 34,
                    ScreenArt::OnPanel, 660);
}

}  // namespace tumbleton
