/*
 * Builds the menu screens' pictures out of plain scene objects. Layer makes a canvas and hands
 * back a centred child, Element hangs a positioned object under a parent, and the shape and text
 * helpers add an image or label and return it for further tuning. Sky stacks a gradient, the sun
 * or moon and the hills from these same helpers. Nothing is remembered between calls, and the
 * skies rely on creation order: what is created later has to cover what came before.
 */
#include "menus/ScreenArt.h"

#include <array>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ScreenArt {
namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr int SkyBands = 32;  // the gradient is drawn as thin bands
// The y (down from the screen's centre) where both gradients end and the flat grass begins;
// sharing it leaves no gap between them.
constexpr float GrassTop = 330;

// Both hills crest at y 130 (410 - 280 and 430 - 300), 200 above the flat grass. They share its
// colour, so the discs' lower parts melt into it.
void Hills(engine::Scene& scene, SceneObject& sky, Color grass) {
    Disc(scene, "Hill", sky, {-220, GrassTop + 80}, 560, grass);
    Disc(scene, "Hill", sky, {260, GrassTop + 100}, 600, grass);
    // Centred at y 525 and 390 high, the strip runs from 330 to 720, which is 80 past the canvas's
    // bottom edge at 640.
    Fill(scene, "Grass", sky, {0, (GrassTop + Height / 2) / 2 + 40}, {Width, Height / 2 - GrassTop + 80},
         grass);
}

void Night(engine::Scene& scene, SceneObject& sky) {
    Gradient(scene, sky, Color::Hex(0x1d2b53), Color::Hex(0x3a4a8a), -Height / 2, GrassTop, SkyBands);
    // Fixed places: the sky looks the same every time and draws nothing from the seeded generator.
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
    // Indices 0, 3, 6 and 9 become the larger stars.
    for (size_t i = 0; i < stars.size(); ++i)
        Disc(scene, "Star", sky, stars[i], i % 3 == 0 ? 10.f : 6.f, Color::Hex(0xfff8d6, 0.9f));
    Disc(scene, "Moon", sky, {240, -470}, 110, Color::Hex(0xfdf3c4));
    // Covers the moon's upper right and leaves a crescent. The colour is close to the gradient's
    // at that height, so a change to the night gradient needs a new shade colour too.
    Disc(scene, "MoonShade", sky, {268, -490}, 96, Color::Hex(0x22315e));
    Hills(scene, sky, Color::Hex(0x3f6f3a));
}

void Day(engine::Scene& scene, SceneObject& sky) {
    Gradient(scene, sky, Color::Hex(0x8fd3ff), Color::Hex(0xdff4ff), -Height / 2, GrassTop, SkyBands);
    Disc(scene, "Sun", sky, {240, -470}, 130, Color::Hex(0xffe27a));
    // Neighbouring centres are 60 apart, less than the sum of their radii (45 + 55, then 55 + 40),
    // so the three discs merge into one cloud.
    Disc(scene, "Cloud", sky, {-220, -380}, 90, Color::White());
    Disc(scene, "Cloud", sky, {-160, -395}, 110, Color::White());
    Disc(scene, "Cloud", sky, {-100, -380}, 80, Color::White());
    Hills(scene, sky, Grass);
}
}  // namespace

void Camera(engine::Scene& scene, Color background) {
    auto& object = scene.CreateObject("Main Camera");
    object.localPosition = {0, 0, -10};
    object.AddComponent<engine::Camera>().background = background;
}

// The result is the centre child, not the object holding the Canvas. Under it the screen spans x
// -360 to 360 and y -640 to 640.
SceneObject& Layer(engine::Scene& scene, const char* name, int sortingOrder) {
    auto& object = scene.CreateObject(name);
    object.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    // Canvas positions start at the top left; one object at the middle lets layouts count from there.
    return Element(scene, "Centre", object, {Width / 2, Height / 2});
}

SceneObject& Element(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position) {
    auto& object = scene.CreateObject(name, &parent);
    object.localPosition = {position.x, position.y, 0};
    return object;
}

engine::Image& Panel(SceneObject& object, Vector2 size, Color fill, Color border, float corner) {
    auto& image = object.AddComponent<engine::Image>();
    image.size = size;
    // The white sprite supplies only the shape; the colour comes from image.color.
    image.sprite = engine::Sprite::Box(Color::White(), corner);
    image.color = fill;
    image.border = border;
    // A border with zero alpha gets zero width, which is how Fill goes without one.
    image.borderWidth = border.a > 0 ? 4.f : 0.f;
    return image;
}

engine::Image& Fill(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                    Vector2 size, Color color) {
    return Panel(Element(scene, name, parent, position), size, color, Color::Clear(), 0);
}

engine::Image& Disc(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                    float diameter, Color color) {
    auto& image = Element(scene, name, parent, position).AddComponent<engine::Image>();
    image.size = {diameter, diameter};
    image.sprite = engine::Sprite::Disc(Color::White());
    image.color = color;
    return image;
}

engine::Image& Emoji(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                     float size, const char* emoji, const char* fallback, Color fallbackColor) {
    auto& image = Element(scene, name, parent, position).AddComponent<engine::Image>();
    image.size = {size, size};
    image.sprite = engine::Sprite::Emoji(emoji, fallback, fallbackColor);
    return image;
}

engine::Label& Text(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                    const std::string& text, float fontSize, TextStyle style, float width) {
    auto& label = Element(scene, name, parent, position).AddComponent<engine::Label>();
    // The box is a little taller than one line: size 110 gives 154.
    label.size = {width, fontSize * 1.4f};
    label.fontSize = fontSize;
    label.SetText(text);
    // Text on art keeps the label's own colour and gains an outline, 6 wide from size 80 up and 3
    // below.
    if (style == OnArt)
        label.outlineWidth = fontSize >= 80 ? 6.f : 3.f;
    else
        label.color = DarkText;
    return label;
}

engine::Button& Button(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                       Vector2 size, const std::string& caption, float fontSize,
                       std::function<void()> onClick) {
    auto& object = Element(scene, name, parent, position);
    Panel(object, size, AccentGold, Color::Hex(0xc98a1e), 0.35f);
    auto& button = object.AddComponent<engine::Button>();
    button.size = size;
    button.AddListener(std::move(onClick));
    // Leaves 10 units free on each side, so size.x has to be above 20.
    Text(scene, "Caption", object, {0, 0}, caption, fontSize, OnPanel, size.x - 20);
    return button;
}

void Gradient(engine::Scene& scene, SceneObject& parent, Color top, Color bottom, float fromY, float toY,
              int bands) {
    // `bands` must be above zero. The skies get (330 + 640) / 32, about 30.3 units a band.
    const float band = (toY - fromY) / bands;
    for (int i = 0; i < bands; ++i) {
        // Sampled at the band's middle: with 32 bands t runs from about 0.016 to 0.984, so neither
        // end colour is reached exactly.
        const float t = (i + 0.5f) / bands;
        const Color c{engine::Lerp(top.r, bottom.r, t), engine::Lerp(top.g, bottom.g, t),
                      engine::Lerp(top.b, bottom.b, t), 1};
        // One unit of overlap hides the seams between bands.
        Fill(scene, "Band", parent, {0, fromY + (i + 0.5f) * band}, {Width, band + 1}, c);
    }
}

// Day or night is settled once, at building. The whole picture hangs under the returned object.
SceneObject& Sky(engine::Scene& scene, SceneObject& parent, bool day) {
    auto& sky = Element(scene, day ? "DaySky" : "NightSky", parent, {0, 0});
    if (day)
        Day(scene, sky);
    else
        Night(scene, sky);
    return sky;
}

}  // namespace ScreenArt
