// The "Login" scene: the title. The farm's sky by the hour, the game's name over a row of produce, and
// the blinking prompt; a tap anywhere starts the game.

#include <array>

#include "art/ScreenArt.h"
#include "art/Sky.h"
#include "menus/FlashingTextScript.h"
#include "menus/LoginControls.h"
#include "menus/Scenes.h"
#include "menus/TapToStart.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/LocalClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/SceneRegistry.h"

namespace tumbleton {

namespace {
using engine::Color;

struct Produce {
    const char* emoji;
    const char* fallback;
    // The letter and its colour go together as the fallback: the carrot and the corn are both "C"
    // and differ only by orange and yellow.
    Color fallbackColor;
};

constexpr std::array<Produce, 5> TitleRow{{{"🍎", "A", Color::Hex(0xe04040)},
                                           {"🥕", "C", Color::Hex(0xf08a30)},
                                           {"🌽", "C", Color::Hex(0xf0d040)},
                                           {"🍓", "S", Color::Hex(0xe03050)},
                                           {"🎃", "P", Color::Hex(0xf08a30)}}};

void BuildLogin(engine::Scene& scene) {
    // The hour is read once, so the camera's colour and the sky over it agree even if day turns to
    // night while the scene is being built.
    const bool day = engine::LocalClock::IsDay();
    ScreenArt::Camera(scene, Palette::SkyTop(day));
    ScreenArt::Sky(scene, nullptr, "Sky", ScreenArt::FarmSky(day), ScreenArt::Place::World);
    auto& canvas = ScreenArt::Layer(scene, "Canvas", 10);

    ScreenArt::Text(scene, "Title", canvas, {0, -260}, "Tumbleton", 120, ScreenArt::OnArt);
    ScreenArt::Text(scene, "Subtitle", canvas, {0, -150}, "a farm full of puzzles", 40, ScreenArt::OnArt);
    for (size_t i = 0; i < TitleRow.size(); ++i) {
        // The index is counted from the middle of the row, 120 units a step: the five pictures
        // stand at x = -240, -120, 0, 120 and 240. The 2 is the middle index of five, so a longer
        // or shorter TitleRow needs another value to stay centred.
        const float x = (static_cast<float>(i) - 2.f) * 120.f;
        ScreenArt::Emoji(scene, "Produce", canvas, {x, 20}, 100, TitleRow[i].emoji, TitleRow[i].fallback,
                         TitleRow[i].fallbackColor);
    }
    ScreenArt::Emoji(scene, "Farmer", canvas, {0, 260}, 220, "🧑‍🌾", "F", Color::Hex(0xb07840));

    auto& tapObject = ScreenArt::Element(scene, LoginControls::TAP_TO_START, canvas, {0, 0});
    auto& tapToStart = tapObject.AddComponent<TapToStart>();
    auto& tap = tapObject.AddComponent<engine::Button>();
    // The object sits at the canvas centre and its button is as large as the canvas, which is what
    // makes a tap anywhere count.
    tap.size = engine::CanvasSize;
    // The listener keeps a Ref instead of a reference to the component, and tests it at each tap,
    // so a tap that comes after the component is gone does nothing.
    engine::Ref<TapToStart> handle = tapToStart;
    tap.AddListener([handle] {
        if (handle) handle->Tap();
    });

    // Authored text that the blinking replaces before it is ever drawn.
    auto& prompt =
        ScreenArt::Text(scene, LoginControls::FLASHING_TEXT, canvas, {0, 470}, "Tap", 48, ScreenArt::OnArt);
    prompt.gameObject().AddComponent<FlashingTextScript>();
}
}  // namespace

void RegisterLoginScene() {
    engine::Engine::RegisterScene(Scenes::LOGIN, BuildLogin);
}

}  // namespace tumbleton
