/*
 * Builds a sky as a container object with one child per shape. Sky() chooses the stages from the
 * look and gives them a shared Brush, which turns shapes in canvas units into UI images or world
 * sprites, so the stages need not know where they draw. Later shapes cover earlier ones, so the
 * order of the calls is the depth order: gradient, lights, then hills and grass.
 */
#include "art/Sky.h"

#include <array>

#include "art/ScreenArt.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace tumbleton {

namespace ScreenArt {
namespace {
using engine::Color;
using engine::SceneObject;
using engine::Sprite;
using engine::Vector2;

constexpr int Bands = 32;                // the gradient is drawn as thin bands
constexpr int WorldSortingOrder = -100;  // behind the board, its tiles and everything else in the world
// Canvas units per world unit under the default camera.
constexpr float CanvasPerWorld = engine::CanvasHeight / (2 * engine::Camera::DefaultOrthographicSize);
constexpr Vector2 LightAt{240, -385};  // the sun or the moon, clear of a screen's top bar and title

// Draws the sky's shapes, given in canvas units from the screen's centre, in the sky's place. Shapes
// drawn later cover earlier ones, on a canvas and in the world alike (same order and depth: creation).
class Brush {
public:
    Brush(engine::Scene& scene, SceneObject& sky, Place place) : scene_(scene), sky_(sky), place_(place) {}

    void Rect(const char* name, Vector2 at, Vector2 size, Color color) {
        Shape(name, Sprite::Box(Color::White(), 0), at, size, color);
    }
    void Disc(const char* name, Vector2 at, float diameter, Color color) {
        Shape(name, Sprite::Disc(Color::White()), at, {diameter, diameter}, color);
    }

private:
    void Shape(const char* name, Sprite sprite, Vector2 at, Vector2 size, Color color) {
        auto& object = scene_.CreateObject(name, &sky_);
        if (place_ == Place::Canvas) {
            object.localPosition = {at.x, at.y, 0};
            auto& image = object.AddComponent<engine::Image>();
            image.sprite = std::move(sprite);
            image.size = size;
            image.color = color;
            return;
        }
        // Canvas y grows downwards and world y upwards, hence the minus sign: LightAt's y of -385
        // becomes a positive height. Positions and sizes share one scale, which keeps the
        // proportions.
        object.localPosition = {at.x / CanvasPerWorld, -at.y / CanvasPerWorld, 0};
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = std::move(sprite);
        renderer.size = size * (1 / CanvasPerWorld);
        renderer.color = color;
        renderer.sortingOrder = WorldSortingOrder;
    }

    engine::Scene& scene_;
    SceneObject& sky_;
    Place place_;
};

void Gradient(Brush& brush, Color top, Color bottom, float toY) {
    constexpr float FromY = -engine::CanvasHeight / 2;
    const float band = (toY - FromY) / Bands;
    for (int i = 0; i < Bands; ++i) {
        // Taken at the middle of the band: t runs from 0.5 / 32, about 0.016, to 31.5 / 32, about
        // 0.984, so the end bands come close to the two given colours without reaching them.
        const float t = (i + 0.5f) / Bands;
        const Color c{engine::Lerp(top.r, bottom.r, t), engine::Lerp(top.g, bottom.g, t),
                      engine::Lerp(top.b, bottom.b, t), 1};
        // One unit of overlap hides the seams between bands.
        brush.Rect("Band", {0, FromY + (i + 0.5f) * band}, {engine::CanvasWidth, band + 1}, c);
    }
}

void Hills(Brush& brush, Color grass, float horizon, SkyLook::Hills hills) {
    if (hills == SkyLook::LowHills) {
        // Radii of 500 and 520 with centres 476 and 496 below the horizon put both tops 24 units
        // above it.
        brush.Disc("Hill", {-200, horizon + 476}, 1000, grass);
        brush.Disc("Hill", {240, horizon + 496}, 1040, grass);
    } else {
        // Radii of 280 and 300 with centres 80 and 100 below the horizon put both tops 200 units
        // above it.
        brush.Disc("Hill", {-220, horizon + 80}, 560, grass);
        brush.Disc("Hill", {260, horizon + 100}, 600, grass);
    }
    const float fieldTop = horizon + 40;
    const float bottom = engine::CanvasHeight / 2;
    // A shape is placed by its centre, so the field's y is the mean of its two edges. With the
    // horizon at 330 its upper edge is at 370.
    brush.Rect("Grass", {0, (fieldTop + bottom) / 2}, {engine::CanvasWidth, bottom - fieldTop}, grass);
}

void SunAndClouds(Brush& brush, Vector2 shift) {
    brush.Disc("Sun", LightAt + shift, 130, Palette::Sun);
    // The three discs lie about 60 units apart with radii of 45, 55 and 40, so they merge into one
    // cloud.
    brush.Disc("Cloud", Vector2{-220, -380} + shift, 90, Palette::Cloud);
    brush.Disc("Cloud", Vector2{-160, -395} + shift, 110, Palette::Cloud);
    brush.Disc("Cloud", Vector2{-100, -380} + shift, 80, Palette::Cloud);
}

void MoonAndStars(Brush& brush, Vector2 shift) {
    static constexpr std::array<Vector2, 12> stars{{{-300, -560},
                                                    {-180, -470},
                                                    {-40, -590},
                                                    {90, -500},
                                                    {230, -575},
                                                    {-320, -330},
                                                    {-120, -380},
                                                    {60, -300},
                                                    {190, -360},
                                                    {320, -250},
                                                    {-250, -150},
                                                    {300, -120}}};
    for (size_t i = 0; i < stars.size(); ++i)
        brush.Disc("Star", stars[i], i % 3 == 0 ? 10.f : 6.f, Palette::Star);
    // Drawn after the stars, so the moon covers any star it is shifted onto.
    brush.Disc("Moon", LightAt + shift, 110, Palette::Moon);
    // Sits up and to the right of the moon's centre and covers that side, which leaves a crescent
    // at the lower left.
    brush.Disc("MoonShade", LightAt + shift + Vector2{28, -20}, 96, Palette::MoonShade);
}
}  // namespace

SkyLook FarmSky(bool day) {
    // The values go by position, in the order of SkyLook's fields. The fields left out keep their
    // defaults: tall hills and no shift of the lights.
    if (day) return {Palette::DaySkyTop, Palette::DaySkyBottom, Palette::Grass, 330, SkyLook::SunAndClouds};
    return {Palette::NightSkyTop, Palette::NightSkyBottom, Palette::NightGrass, 330, SkyLook::MoonAndStars};
}

SceneObject& Sky(engine::Scene& scene, SceneObject* parent, const char* name, const SkyLook& look,
                 Place place) {
    auto& sky = scene.CreateObject(name, parent);
    Brush brush(scene, sky, place);
    // The alpha of the grass colour is the switch: at 0 there are no hills or field, and the
    // gradient itself must reach the bottom edge.
    const bool grass = look.grass.a > 0;
    Gradient(brush, look.top, look.bottom, grass ? look.horizon : engine::CanvasHeight / 2);
    // The lights stand behind the hills, as a low sun would.
    if (look.lights == SkyLook::SunAndClouds) SunAndClouds(brush, look.lightsShift);
    if (look.lights == SkyLook::MoonAndStars) MoonAndStars(brush, look.lightsShift);
    if (grass) Hills(brush, look.grass, look.horizon, look.hills);
    return sky;
}

}  // namespace ScreenArt

}  // namespace tumbleton
