#pragma once
// ScreenArt: the shapes and texts the menu screens (intro, title, loading, main menu) are drawn with, in
// canvas units (720 x 1280, y down, positions relative to the parent's centre). Scene builders call these
// while building; nothing here runs during a frame.
//
//   auto& canvas = ScreenArt::Layer(scene, "Canvas", 10);
//   ScreenArt::Sky(scene, canvas, engine::LocalClock::IsDay());
//   ScreenArt::Text(scene, "Title", canvas, {0, -400}, "Tumbleton", 110, ScreenArt::OnArt);

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace engine {
class Button;
class Image;
class Label;
class Scene;
class SceneObject;
}  // namespace engine

namespace ScreenArt {

inline constexpr float Width = 720;
inline constexpr float Height = 1280;

inline constexpr engine::Color PanelFill = engine::Color::Hex(0xfff6e5);
inline constexpr engine::Color PanelBorder = engine::Color::Hex(0xe0b070);
inline constexpr engine::Color DarkText = engine::Color::Hex(0x5a3a1a);
inline constexpr engine::Color AccentGold = engine::Color::Hex(0xffc83d);
inline constexpr engine::Color GemBlue = engine::Color::Hex(0x45c6ff);
inline constexpr engine::Color Grass = engine::Color::Hex(0x7cc65a);
inline constexpr engine::Color Soil = engine::Color::Hex(0x8a5a3b);

// White with a dark outline on art, or dark on light panels.
enum TextStyle { OnArt, OnPanel };

// A camera whose background fills the letterbox bars.
void Camera(engine::Scene& scene, engine::Color background);
// A screen-space canvas; returns its object at the screen's centre, so children place themselves from
// the middle.
engine::SceneObject& Layer(engine::Scene& scene, const char* name, int sortingOrder);
// An empty object at a position under `parent`.
engine::SceneObject& Element(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                             engine::Vector2 position);

// A rounded panel on `object`; a border is drawn when `border` is not clear.
engine::Image& Panel(engine::SceneObject& object, engine::Vector2 size, engine::Color fill,
                     engine::Color border = PanelBorder, float corner = 0.12f);
// A sharp-cornered rectangle that covers, for skies, shades and covers.
engine::Image& Fill(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                    engine::Vector2 position, engine::Vector2 size, engine::Color color);
engine::Image& Disc(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                    engine::Vector2 position, float diameter, engine::Color color);
// An emoji picture; `fallback` letters on a `fallbackColor` disc when the emoji font is missing.
engine::Image& Emoji(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                     engine::Vector2 position, float size, const char* emoji, const char* fallback,
                     engine::Color fallbackColor);
engine::Label& Text(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                    engine::Vector2 position, const std::string& text, float fontSize, TextStyle style,
                    float width = Width - 60);
// A gold button with a dark caption.
engine::Button& Button(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                       engine::Vector2 position, engine::Vector2 size, const std::string& caption,
                       float fontSize, std::function<void()> onClick);

// A full-width vertical gradient from `top` (at fromY) to `bottom` (at toY), as stacked bands.
void Gradient(engine::Scene& scene, engine::SceneObject& parent, engine::Color top, engine::Color bottom,
              float fromY, float toY, int bands);
// A full-screen farm sky: day (gradient, sun, grass) or night (gradient, moon, stars, dark grass).
engine::SceneObject& Sky(engine::Scene& scene, engine::SceneObject& parent, bool day);

}  // namespace ScreenArt
