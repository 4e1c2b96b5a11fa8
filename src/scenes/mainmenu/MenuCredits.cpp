// The credits: who made the game and under what licence, and whose letters and pictures it draws with,
// under theirs. The sounds are the game's own: it makes them as it plays.

#include "art/ScreenArt.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuArt.h"
#include "scenes/mainmenu/MenuPopups.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = MainMenuControls;

constexpr Vector2 CardSize{650, 176};

// A card of the credits: what it is for, with its icon, and two lines that say whose it is.
void Card(engine::Scene& scene, SceneObject& popup, const char* name, float y, const char* emoji,
          const char* heading, const char* lines) {
    auto& card = ScreenArt::Element(scene, name, popup, {0, y});
    ScreenArt::Panel(card, CardSize, Color::Hex(0xfffdf7));
    ScreenArt::Emoji(scene, "Icon", card, {-265, 0}, 70, emoji, heading, Palette::AccentGold);
    MenuArt::LeftText(scene, "Heading", card, -212, -54, heading, 36, 515);
    MenuArt::LeftText(scene, "Lines", card, -212, 22, lines, 30, 515).size.y = 76;
}

}  // namespace

void BuildCredits(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& credits = MenuPopups::Add(
        context,
        {.name = Controls::CREDITS_POPUP, .title = "Credits", .closeButton = Controls::CLOSE_CREDITS});
    ScreenArt::Emoji(scene, "Farm", credits, {0, -350}, 110, "🚜", "T", Color::Hex(0xe04040));
    ScreenArt::Text(scene, "Game", credits, {0, -250}, "Tumbleton", 60, ScreenArt::OnPanel);
    ScreenArt::Text(scene, "Authors", credits, {0, -190}, "made by the Tumbleton authors", 36,
                    ScreenArt::OnPanel);
    ScreenArt::Text(scene, "Licence", credits, {0, -143}, "free software under the MIT licence", 30,
                    ScreenArt::OnPanel);
    Card(scene, credits, "Letters", 0, "🔤", "Letters: Quicksand",
         "by The Quicksand Project Authors,\nunder the SIL Open Font License 1.1");
    Card(scene, credits, "Pictures", 196, "😀", "Pictures: Noto Color Emoji",
         "by Google Inc.,\nunder the SIL Open Font License 1.1");
    Card(scene, credits, "Sounds", 392, "🎵", "Sounds", "made by the game itself\nas you play");
}

}  // namespace tumbleton
