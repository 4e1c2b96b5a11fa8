// The menu's farm: the decorations the player has, standing on the menu's meadow behind every popup
// (FarmScene places them; the Farm popup spreads them over most of the screen). Built on a layer of its
// own under the home, so the home's panels and every popup cover it and nothing of it takes a touch.

#include <algorithm>
#include <vector>

#include "art/ScreenArt.h"
#include "farm/FarmScene.h"
#include "farm/FarmTable.h"
#include "menus/MainMenuControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "scenes/mainmenu/MainMenuParts.h"

namespace tumbleton {

namespace {
using engine::Color;
using engine::SceneObject;
namespace Controls = tumbleton::MainMenuControls;

constexpr int FarmLayerOrder = 5;  // over the world's sky, under the home's canvas (10)
constexpr Color Shadow = Color{0.1f, 0.25f, 0.05f, 0.22f};

// A decoration: its soft shadow on the grass (nothing in the sky casts one) and its picture over it.
SceneObject& Standing(engine::Scene& scene, SceneObject& view, const Decoration& d) {
    auto& element = ScreenArt::Element(scene, d.name.c_str(), view, {0, 0});
    if (d.y + d.size / 2 > FarmTable::Horizon) {
        auto& shadow = ScreenArt::Disc(scene, "Shadow", element, {0, d.size * 0.44f}, d.size, Shadow);
        shadow.size = {d.size * 0.8f, d.size * 0.16f};
    }
    ScreenArt::Picture(scene, "Picture", element, {0, 0}, d.size, d.emoji);
    element.SetActive(false);
    return element;
}

}  // namespace

void BuildFarmScene(MainMenuContext& context) {
    engine::Scene& scene = context.scene;
    auto& layer = ScreenArt::Layer(scene, "FarmCanvas", FarmLayerOrder);
    auto& view = ScreenArt::Element(scene, Controls::FARM_VIEW, layer, {0, 0});
    auto& farm = view.AddComponent<FarmScene>();
    // Drawn from the back to the front: what stands nearer the horizon first.
    std::vector<const Decoration*> byDepth;
    for (const Decoration& d : FarmTable::Shared().decorations) byDepth.push_back(&d);
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const Decoration* a, const Decoration* b) {
        return a->y + a->size / 2 < b->y + b->size / 2;
    });
    for (const Decoration* d : byDepth) farm.pictures.emplace_back(d->id, Standing(scene, view, *d));
    farm.Refresh();
    farm.Spread(FarmScene::Home);
    context.farm = farm;
}

}  // namespace tumbleton
