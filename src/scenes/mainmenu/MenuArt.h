#pragma once
// The main menu's shapes beyond ScreenArt: popup frames, icon buttons, figures, rows and switches, in
// canvas units (y down, positions from the parent's centre). Builders call these while building.

#include <functional>
#include <string>
#include <vector>

#include "art/ScreenArt.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Label;
class SceneObject;
class Toggle;
class VerticalList;
}  // namespace engine

namespace tumbleton {

class MainMenu;

namespace MenuArt {

// The area between the status bar and the navigation bar, where the popups sit.
inline constexpr engine::Vector2 PopupCentre{0, -8};
inline constexpr engine::Vector2 PopupSize{690, 1010};
inline constexpr float RowText = 30;  // the smallest text on a row, readable at 540 x 960

// A tap on a menu button: the click sound first, then the action.
std::function<void()> Tapped(engine::Ref<MainMenu> menu, std::function<void()> action);

// A popup's frame, by default in the popup area: a panel that takes every press that lands on it
// (nothing under it is touched) and a title.
engine::SceneObject& PopupFrame(engine::Scene& scene, engine::SceneObject& layer, const char* name,
                                const std::string& title, engine::Vector2 centre = PopupCentre,
                                engine::Vector2 size = PopupSize);
// The close button at the top right of a popup frame of `size`; Escape presses it while the popup is on
// top.
engine::Button& CloseButton(engine::Scene& scene, engine::SceneObject& popup, const char* name,
                            std::function<void()> onClose, engine::Vector2 size = PopupSize);

// A button with an emoji over a caption.
engine::Button& IconButton(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                           engine::Vector2 position, engine::Vector2 size, const char* emoji,
                           const std::string& caption, engine::Color fill, std::function<void()> onClick);

// A row of icon buttons side by side, `step` apart and centred on `centre`, each tap with the click
// sound first.
struct IconEntry {
    const char* name;
    const char* emoji;
    const char* caption;
    std::function<void()> action;
};
void IconRow(engine::Scene& scene, engine::SceneObject& parent, engine::Vector2 centre, float step,
             engine::Vector2 size, engine::Ref<MainMenu> menu, const std::vector<IconEntry>& entries);

// A text aligned to the left edge of its box; `left` is where the text starts.
engine::Label& LeftText(engine::Scene& scene, const char* name, engine::SceneObject& parent, float left,
                        float y, const std::string& text, float fontSize, float width);

// A scrolling list of `size` at `position`, on a pale backing.
engine::VerticalList& List(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                           engine::Vector2 position, engine::Vector2 size);

// A price: a coin or gem emoji and the number beside it, on a button of that colour.
struct Price {
    engine::SceneObject* side;  // the button's object
    engine::Button* button;
    engine::Label* amount;
};
Price PriceButton(engine::Scene& scene, const char* name, engine::SceneObject& parent,
                  engine::Vector2 position, const char* emoji, engine::Color fill);

}  // namespace MenuArt

}  // namespace tumbleton
