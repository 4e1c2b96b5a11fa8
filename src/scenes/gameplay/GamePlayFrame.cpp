#include <array>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/device/AssetFolder.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "profile/Avatars.h"
#include "profile/Items.h"
#include "round/BackGroundController.h"
#include "round/BackGroundPopup.h"
#include "round/GameManager.h"
#include "round/RoundAds.h"
#include "round/RoundConfig.h"
#include "scenes/gameplay/GamePlayParts.h"
#include "sound/SoundManager.h"
#include "sound/SoundManagerFactory.h"

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteRenderer;

// The camera shows 13.5 world units top to bottom and about 7.6 across; the backgrounds cover a little
// more so no edge shows on any aspect.
constexpr float SkyWidth = 9;
constexpr float SkyTop = 7;
constexpr float SkyBottom = -7;
constexpr int SkyBands = 24;                  // the sky's gradient is drawn as thin bands
constexpr int BackgroundSortingOrder = -100;  // behind the board and its tiles

void AddShape(engine::Scene& scene, SceneObject& parent, const char* name, Sprite sprite, Color color,
              engine::Vector3 position, engine::Vector2 size, int orderOffset = 0) {
    auto& object = scene.CreateObject(name, &parent);
    object.localPosition = position;
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = color;
    renderer.size = size;
    renderer.sortingOrder = BackgroundSortingOrder + orderOffset;
}

// A vertical gradient from `top` to `bottom` between two heights, as stacked bands.
void AddGradient(engine::Scene& scene, SceneObject& parent, Color top, Color bottom, float fromY, float toY) {
    const float bandHeight = (fromY - toY) / SkyBands;
    for (int i = 0; i < SkyBands; ++i) {
        const float t = (i + 0.5f) / SkyBands;
        const Color c{engine::Lerp(top.r, bottom.r, t), engine::Lerp(top.g, bottom.g, t),
                      engine::Lerp(top.b, bottom.b, t), 1};
        // A hair of overlap hides the seams between bands.
        AddShape(scene, parent, "Sky", Sprite::Box(Color::White(), 0), c,
                 {0, fromY - (i + 0.5f) * bandHeight, 5}, {SkyWidth, bandHeight + 0.02f});
    }
}

SceneObject& AddBackGround(engine::Scene& scene, SceneObject& root, const char* name) {
    auto& object = scene.CreateObject(name, &root);
    object.AddComponent<BackGroundPopup>();
    return object;
}

void BuildDay(engine::Scene& scene, SceneObject& day) {
    AddGradient(scene, day, Color::Hex(0x8fd3ff), Color::Hex(0xdff4ff), SkyTop, -3.5f);
    AddShape(scene, day, "Grass", Sprite::Box(Color::White(), 0), Color::Hex(0x7cc65a), {0, -5.25f, 4},
             {SkyWidth, 3.5f}, 1);
    AddShape(scene, day, "Sun", Sprite::Disc(Color::White()), Color::Hex(0xffe27a), {2.7f, 3.6f, 4},
             {1.0f, 1.0f}, 1);
}

void BuildNight(engine::Scene& scene, SceneObject& night) {
    AddGradient(scene, night, Color::Hex(0x1d2b53), Color::Hex(0x3a4a8a), SkyTop, -3.5f);
    AddShape(scene, night, "Grass", Sprite::Box(Color::White(), 0), Color::Hex(0x3f6f3a), {0, -5.25f, 4},
             {SkyWidth, 3.5f}, 1);
    AddShape(scene, night, "Moon", Sprite::Disc(Color::White()), Color::Hex(0xfdf3c4), {2.7f, 3.6f, 4},
             {0.9f, 0.9f}, 1);
    // The moon's crescent: a disc of sky colour over it.
    AddShape(scene, night, "MoonShade", Sprite::Disc(Color::White()), Color::Hex(0x263565),
             {2.95f, 3.75f, 3.9f}, {0.8f, 0.8f}, 2);
    // Fixed places, so the night sky looks the same every round and draws nothing from the game's
    // random generator (which seeded rounds rely on).
    static constexpr std::array<engine::Vector2, 14> stars{{{-3.2f, 6.3f},
                                                            {-2.1f, 5.6f},
                                                            {-0.8f, 6.5f},
                                                            {0.4f, 5.9f},
                                                            {1.6f, 6.4f},
                                                            {-3.5f, 4.9f},
                                                            {-1.5f, 4.6f},
                                                            {0.9f, 4.8f},
                                                            {2.2f, 5.1f},
                                                            {3.4f, 4.4f},
                                                            {-2.7f, -3.1f},
                                                            {2.9f, -3.0f},
                                                            {-3.6f, 3.4f},
                                                            {3.6f, 3.2f}}};
    for (size_t i = 0; i < stars.size(); ++i) {
        const float size = i % 3 == 0 ? 0.12f : 0.07f;
        AddShape(scene, night, "Star", Sprite::Disc(Color::White()), Color::Hex(0xfff8d6, 0.9f),
                 {stars[i].x, stars[i].y, 4}, {size, size}, 1);
    }
}

void BuildResult(engine::Scene& scene, SceneObject& result) {
    AddGradient(scene, result, Color::Hex(0xffe7a8), Color::Hex(0xfff6e5), SkyTop, SkyBottom);
}

BackGroundController& BuildBackGrounds(engine::Scene& scene) {
    auto& root = scene.CreateObject("BackGround");
    auto& controller = root.AddComponent<BackGroundController>();
    auto& day = AddBackGround(scene, root, "DayBackGround");
    BuildDay(scene, day);
    auto& night = AddBackGround(scene, root, "NightBackGround");
    BuildNight(scene, night);
    auto& result = AddBackGround(scene, root, "ResultBackGround");
    BuildResult(scene, result);
    result.SetActive(false);
    controller.DayBackGround = day.GetComponent<BackGroundPopup>();
    controller.NightBackGround = night.GetComponent<BackGroundPopup>();
    controller.ResultBackGround = result.GetComponent<BackGroundPopup>();
    return controller;
}
}  // namespace

void BuildGamePlayFrame(GamePlayContext& context) {
    engine::Scene& scene = context.scene;

    auto& camera = scene.CreateObject("Main Camera");
    camera.localPosition = {0, 0, -10};
    camera.AddComponent<engine::Camera>().background = Color::Hex(0x8fd3ff);
    context.camera = &camera;

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
    context.canvas = &canvas;

    BackGroundController& backGround = BuildBackGrounds(scene);

    context.sound = &CreateSoundManager(scene).gameObject();

    // The state machine exists before anything that sets a state when it is created (the countdown).
    auto& managerObject = scene.CreateObject("GameManager");
    auto& manager = managerObject.AddComponent<GameManager>();
    manager.avatars = &Avatars::Shared();
    manager.items = &Items::Shared();
    manager.backGround = backGround;
    auto& ads = managerObject.AddComponent<RoundAds>();
    ads.unitId = RoundConfig::Load(engine::AssetFolder::Path() / "round.json").interstitialUnit;
    manager.ads = ads;
    context.gameManager = &manager;
}
