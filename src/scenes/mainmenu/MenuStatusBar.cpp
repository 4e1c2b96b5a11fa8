// The status bar across the top of the menu: a star with the level on it, the experience bar with its
// percentage, the gold and the gems. A figure that changes (a purchase) swells and shows the change.

#include "art/ScreenArt.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/mainmenu/MainMenuParts.h"
#include "shop/BalancePop.h"
#include "shop/TopBarStatus.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
namespace Controls = tumbleton::MainMenuControls;

constexpr Vector2 BarCentre{0, -578};
constexpr Vector2 BarSize{700, 96};

// The change of a figure, rising under it; white-outlined so it reads on the sky.
engine::Ref<BalancePop> Pop(engine::Scene& scene, SceneObject& figure, float width) {
    auto& change = ScreenArt::Text(scene, "Change", figure, {0, 82}, "", 34, ScreenArt::OnArt, width);
    change.outlineColor = Color::White();
    auto& pop = figure.AddComponent<BalancePop>();
    pop.figure = figure;
    pop.change = change;
    return pop;
}

// A coin or gem and its amount.
engine::Label& Balance(engine::Scene& scene, SceneObject& bar, const char* name, float x, const char* emoji,
                       Color fallback, engine::Ref<BalancePop>& pop) {
    auto& figure = ScreenArt::Element(scene, name, bar, {x, 0});
    ScreenArt::Emoji(scene, "Icon", figure, {-62, 0}, 58, emoji, name, fallback);
    auto& value = ScreenArt::Text(scene, Controls::VALUE, figure, {28, 0}, "0", 36, ScreenArt::OnPanel, 112);
    value.align = engine::TextAlign::Left;
    pop = Pop(scene, figure, 160);
    return value;
}

}  // namespace

void BuildStatusBar(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& bar = ScreenArt::Element(scene, Controls::TOP_BAR, *context.status, BarCentre);
    ScreenArt::Panel(bar, BarSize, Palette::PanelFill).raycastTarget = true;
    auto& status = bar.AddComponent<TopBarStatus>();

    auto& levelFigure = ScreenArt::Element(scene, Controls::LEVEL, bar, {-295, 0});
    ScreenArt::Emoji(scene, "Star", levelFigure, {0, 0}, 84, "⭐", "L", Palette::AccentGold);
    auto& level = ScreenArt::Text(scene, Controls::VALUE, levelFigure, {0, 4}, "1", 32, ScreenArt::OnArt, 80);
    status.level = level;
    status.levelPop = Pop(scene, levelFigure, 120);

    auto& experience = ScreenArt::Element(scene, "Experience", bar, {-130, 0});
    ScreenArt::Panel(experience, {200, 30}, Color::Hex(0xe8d3ad), Color::Clear(), 0.5f);
    auto& fill = ScreenArt::Panel(ScreenArt::Element(scene, "Fill", experience, {0, 0}), {200, 30},
                                  Palette::Grass, Color::Clear(), 0.5f);
    fill.fillAmount = 0;
    status.expProgress = fill;
    status.expPercent =
        ScreenArt::Text(scene, "Percent", experience, {0, 0}, "0%", 28, ScreenArt::OnArt, 200);

    status.gold = Balance(scene, bar, Controls::GOLD, 90, "🪙", Palette::AccentGold, status.goldPop);
    status.gem = Balance(scene, bar, Controls::GEMS, 270, "💎", Palette::GemBlue, status.gemPop);
}

}  // namespace tumbleton
