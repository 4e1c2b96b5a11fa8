// The coming-soon notice: a sign and a kind word for a corner of the farm still on its way, on a shade
// that keeps the menu under it untouched until its OK.

#include "art/ScreenArt.h"
#include "menus/ComingSoonController.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuControls.h"
#include "platform/ui/Label.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "scenes/mainmenu/MenuPopups.h"

namespace tumbleton {
namespace {
namespace Controls = MainMenuControls;
}  // namespace

void BuildComingSoon(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& notice = MenuPopups::Add<ComingSoonController>(context, {.name = Controls::COMING_SOON,
                                                                   .title = "Coming soon!",
                                                                   .closeButton = Controls::CLOSE_COMING_SOON,
                                                                   .look = MenuPopups::Look::Notice,
                                                                   .size = {580, 560}});
    auto& box = MenuPopups::Content(notice.gameObject());
    ScreenArt::Emoji(scene, "Sign", box, {0, -60}, 150, "🚧", "!", Palette::AccentGold);
    auto& line = ScreenArt::Text(scene, "Line", box, {0, 85}, "This corner of the farm\nis on its way.", 34,
                                 ScreenArt::OnPanel, 520);
    line.size.y = 100;
    context.menu->comingSoon = notice;
}

}  // namespace tumbleton
