#pragma once
// ScreenArt: the one kit every screen is built with — layers, panels, texts, pictures, buttons, switches,
// tabs, rows and popups, in canvas units (engine::CanvasWidth x CanvasHeight, y down, positions relative
// to the parent's centre) and in the colours of art/Palette.h. The farm's sky is in art/Sky.h. Scene
// builders call these while building a scene; nothing here runs during a frame except the bindings that
// switches and tabs install.
//
//   ScreenArt::Camera(scene, Palette::SkyTop(day));
//   auto& canvas = ScreenArt::Layer(scene, "Canvas", 10);
//   ScreenArt::Text(scene, "Title", canvas, {0, -400}, "Tumbleton", 110, ScreenArt::OnArt);
//   ScreenArt::Button(scene, "Play", canvas, {0, 120}, {400, 150}, "Play", 80, [] { ... });
//
// Index: frame (Camera, Layer, Element) -> shapes (Panel, Fill, Disc, Emoji, Picture) -> text
//        -> controls (Button, Switch, Tabs) -> rows (FigureRow) -> popups (Shade, PopupBox) -> animation.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
struct AnimationClip;
class Animator;
class Button;
class Image;
class Label;
class Scene;
class SceneObject;
class Toggle;
}  // namespace engine

namespace tumbleton {

namespace ScreenArt {

// ---- Frame ------------------------------------------------------------------------------------------

// The main camera at the world's origin; its background fills the letterbox bars.
void Camera(engine::Scene& scene, engine::Color background);
// A screen-space canvas; returns its object at the screen's centre, so children place themselves from
// the middle. Higher sorting orders draw on top.
engine::SceneObject& Layer(engine::Scene& scene, const char* name, int sortingOrder);
// An empty object at a position under `parent`.
engine::SceneObject& Element(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                             engine::Vector2 position);

// ---- Shapes -----------------------------------------------------------------------------------------

// A rounded panel on `object`; a border is drawn when `border` is not clear.
engine::Image& Panel(engine::SceneObject& object, engine::Vector2 size,
                     engine::Color fill = Palette::PanelFill, engine::Color border = Palette::PanelBorder,
                     float corner = 0.12f);
// A sharp-cornered rectangle that covers, for shades, covers and grounds.
engine::Image& Fill(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                    engine::Vector2 position, engine::Vector2 size, engine::Color color);
engine::Image& Disc(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                    engine::Vector2 position, float diameter, engine::Color color);
// An emoji picture; `fallback` letters on a `fallbackColor` disc when the emoji font is missing.
engine::Image& Emoji(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                     engine::Vector2 position, float size, const char* emoji, const char* fallback,
                     engine::Color fallbackColor);
// A catalogue picture (an avatar's or item's emoji), whose fallback is a gold disc with a question mark:
// the sprite, for screens that change pictures while they run, and an image of it.
inline engine::Sprite PictureSprite(const std::string& emoji) {
    return engine::Sprite::Emoji(emoji, "?", Palette::AccentGold);
}
engine::Image& Picture(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                       engine::Vector2 position, float size, const std::string& emoji);

// ---- Text -------------------------------------------------------------------------------------------

// White with a dark outline on art, or dark on light panels.
enum TextStyle { OnArt, OnPanel };

// One line (or a few, broken by '\n') of text, `width` wide and tall enough for its font size.
engine::Label& Text(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                    engine::Vector2 position, const std::string& text, float fontSize, TextStyle style,
                    float width = engine::CanvasWidth - 60);

// ---- Controls ---------------------------------------------------------------------------------------

// A gold button with a dark caption (its child "Caption").
engine::Button& Button(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                       engine::Vector2 position, engine::Vector2 size, const std::string& caption,
                       float fontSize, std::function<void()> onClick);
// An on/off switch: a pill whose knob sits right and turns green while on. `onChange` runs with the new
// value when the player flips it (not when a screen fills it with SetIsOnWithoutNotify).
engine::Toggle& Switch(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                       engine::Vector2 position, bool on, std::function<void(bool)> onChange);

// A row of tabs side by side, centred on `position`, of which exactly one is selected: tapping another
// selects it and calls `onSelect` with its index; tapping the selected one changes nothing. The tabs are
// toggles named after their captions; tab `selected` starts selected (without a call).
struct Tabs {
    std::vector<engine::Ref<engine::Toggle>> tabs;
    // Selects tab `index` as a tap would, calling `onSelect`; an index outside the row is ignored.
    void Select(size_t index) const;
};
Tabs MakeTabs(engine::Scene& scene, const char* name, engine::SceneObject& parent, engine::Vector2 position,
              engine::Vector2 tabSize, const std::vector<std::string>& captions, size_t selected,
              std::function<void(size_t)> onSelect);

// ---- Rows -------------------------------------------------------------------------------------------

// One strip of a panel or list: an icon on the left, a caption beside it and a value on the right.
struct Row {
    engine::SceneObject* object;
    engine::Image* icon;
    engine::Label* caption;
    engine::Label* value;
};
Row FigureRow(engine::Scene& scene, engine::SceneObject& parent, const char* caption,
              engine::Vector2 position, float width, const std::string& iconEmoji,
              engine::Color fill = Palette::RowFill);

// ---- Popups -----------------------------------------------------------------------------------------

// A shade over the whole canvas that takes every press under a popup; while it shows, no touch reaches
// the world (the board). `popup` must sit at the canvas's
// centre (a child of a Layer at {0, 0}), so the shade covers the screen.
engine::Image& Shade(engine::Scene& scene, engine::SceneObject& popup);
// A centred popup's body: the shade, a panel named "Box" of `size` with its title near the top. Returns
// the box, on which the caller lays out the popup's contents.
engine::SceneObject& PopupBox(engine::Scene& scene, engine::SceneObject& popup, engine::Vector2 size,
                              const std::string& title);

// ---- Animation ----------------------------------------------------------------------------------------

// An animator on `object` that plays one clip from the start of its only state.
engine::Animator& PlayOneClip(engine::SceneObject& object, std::shared_ptr<engine::AnimationClip> clip);
// A clip whose last event, `operation` at `length` seconds, ends what the clip shows.
std::shared_ptr<engine::AnimationClip> EndedClip(const char* name, float length, const char* operation);

}  // namespace ScreenArt

}  // namespace tumbleton
