// The "Loading" scene: a tractor over the soil and a progress bar that the loading screen fills while
// the next scene loads.

#include "art/ScreenArt.h"
#include "menus/LoadingScreen.h"
#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "scenes/SceneRegistry.h"

namespace tumbleton {

namespace {
using engine::Color;

// The size of the gold fill at full progress. The track behind it is derived from this, so both
// change together.
constexpr engine::Vector2 BarSize{520, 44};

void BuildLoading(engine::Scene& scene) {
    ScreenArt::Camera(scene, Palette::Soil);
    auto& canvas = ScreenArt::Layer(scene, "Canvas", 10);
    ScreenArt::Fill(scene, "Soil", canvas, {0, 0}, engine::CanvasSize, Palette::Soil);
    // Six furrows, 200 units apart, at y = -500, -300, -100, 100, 300 and 500, so the rows lie
    // evenly about the canvas centre.
    for (int row = 0; row < 6; ++row)
        ScreenArt::Fill(scene, "Furrow", canvas, {0, -500.f + row * 200.f}, {engine::CanvasWidth, 18},
                        Palette::Furrow);

    ScreenArt::Emoji(scene, "Tractor", canvas, {0, -120}, 200, "🚜", "T", Color::Hex(0xe04040));
    ScreenArt::Text(scene, "Title", canvas, {0, 50}, "Loading...", 64, ScreenArt::OnArt);

    auto& track = ScreenArt::Element(scene, "ProgressTrack", canvas, {0, 160});
    // The track is 16 units larger than the bar each way, 536 by 60, which leaves a rim of 8 units
    // around the gold when it is full.
    ScreenArt::Panel(track, {BarSize.x + 16, BarSize.y + 16}, Palette::PanelFill, Palette::PanelBorder, 0.5f);
    auto& bar = ScreenArt::Element(scene, "Cooldown", track, {0, 0});
    auto& fill = ScreenArt::Panel(bar, BarSize, Palette::AccentGold, Color::Clear(), 0.5f);
    // The bar starts empty; without this the scene could open on a bar that already looks
    // finished.
    fill.fillAmount = 0;

    auto& screen = scene.CreateObject("LoadingScreen").AddComponent<LoadingScreen>();
    // The screen drives this very image, so the fill has to exist before the component is given
    // it.
    screen.cooldown = fill;
}
}  // namespace

void RegisterLoadingScene() {
    engine::Engine::RegisterScene(Scenes::LOADING, BuildLoading);
}

}  // namespace tumbleton
