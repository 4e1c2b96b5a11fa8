/*
 * Builds the menu's recurring shapes out of ScreenArt elements, panels and texts, and attaches the
 * button, dialog and list components that make them respond. Each function adds its objects under
 * the parent it is given and hands back the part a builder goes on to configure, except IconRow,
 * which returns nothing. Positions are measured from the parent's centre with y growing downwards,
 * so a top edge is at minus half the height. Click sounds are not built into the buttons: an
 * action gets one by passing through Tapped, as IconRow does for its entries.
 */
#include "scenes/mainmenu/MenuArt.h"

#include "menus/MainMenu.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalList.h"

namespace tumbleton {

namespace MenuArt {
namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

}  // namespace

// The action is moved into the returned closure, which can therefore outlive the caller. If the
// menu is gone only the sound is skipped and the action still runs, so an action that needs the
// menu must test its own handle. The action must not be empty, since calling an empty
// std::function throws.
std::function<void()> Tapped(engine::Ref<MainMenu> menu, std::function<void()> action) {
    return [menu, action = std::move(action)] {
        if (menu) menu->PlayButtonFX();
        action();
    };
}

SceneObject& PopupFrame(engine::Scene& scene, SceneObject& layer, const char* name, const std::string& title,
                        Vector2 centre, Vector2 size) {
    auto& popup = ScreenArt::Element(scene, name, layer, centre);
    ScreenArt::Panel(popup, size, Palette::PanelFill).raycastTarget = true;
    ScreenArt::Text(scene, "Title", popup, {0, -size.y / 2 + 60}, title, 52, ScreenArt::OnPanel, 480);
    return popup;
}

engine::Button& CloseButton(engine::Scene& scene, SceneObject& popup, const char* name,
                            std::function<void()> onClose, Vector2 size) {
    // The X sits 60 units in from the right and top edges, level with the title: for a frame of
    // 690 by 1010 that is (285, -445). The size must be the one given to PopupFrame, or the X
    // lands off the corner.
    auto& close = ScreenArt::Button(scene, name, popup, {size.x / 2 - 60, -size.y / 2 + 60}, {84, 84}, "X",
                                    44, std::move(onClose));
    // Escape closes the popup as its X does.
    popup.AddComponent<engine::Dialog>().cancelButton = close;
    return close;
}

// The click handler is attached as given, without a sound; callers that want one wrap it in Tapped
// first.
engine::Button& IconButton(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                           Vector2 size, const char* emoji, const std::string& caption, Color fill,
                           std::function<void()> onClick) {
    auto& object = ScreenArt::Element(scene, name, parent, position);
    ScreenArt::Panel(object, size, fill, Color::Hex(0xc98a1e), 0.25f);
    auto& button = object.AddComponent<engine::Button>();
    button.size = size;
    button.AddListener(std::move(onClick));
    // The icon is half the button's height and sits above the centre, the caption below it: at a
    // height of 100, a 50 unit icon at y = -16 and text at y = 30. The fallback is cut from the
    // caption's start, in a temporary that lives only until this call ends.
    ScreenArt::Emoji(scene, "Icon", object, {0, -size.y * 0.16f}, size.y * 0.5f, emoji,
                     caption.substr(0, 1).c_str(), Palette::AccentGold);
    ScreenArt::Text(scene, "Caption", object, {0, size.y * 0.3f}, caption, 28, ScreenArt::OnPanel,
                    size.x - 8);
    return button;
}

void IconRow(engine::Scene& scene, SceneObject& parent, Vector2 centre, float step, Vector2 size,
             engine::Ref<MainMenu> menu, const std::vector<IconEntry>& entries) {
    // Half the row's span to the left of the centre: four entries 160 apart around 0 start at -240
    // and end at 240. The count becomes a float before 1 is taken off, so an empty list does not
    // wrap around and simply adds nothing.
    const float first = centre.x - step * (static_cast<float>(entries.size()) - 1) / 2;
    for (size_t i = 0; i < entries.size(); ++i) {
        const IconEntry& e = entries[i];
        IconButton(scene, e.name, parent, {first + step * static_cast<float>(i), centre.y}, size, e.emoji,
                   e.caption, Color::Hex(0xffe39a), Tapped(menu, e.action));
    }
}

engine::Label& LeftText(engine::Scene& scene, const char* name, SceneObject& parent, float left, float y,
                        const std::string& text, float fontSize, float width) {
    // Elements are placed by their centre, so half the width is added: a left edge of -200 with a
    // width of 300 puts the centre at -50. The left alignment below then starts the text at that
    // edge.
    auto& label = ScreenArt::Text(scene, name, parent, {left + width / 2, y}, text, fontSize,
                                  ScreenArt::OnPanel, width);
    label.align = engine::TextAlign::Left;
    return label;
}

engine::VerticalList& List(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                           Vector2 size) {
    // The backing is a sibling of the list, not a child, so it is not among the list's rows. It is
    // made before the list and shares its position and size.
    auto& backing = ScreenArt::Element(scene, "Backing", parent, position);
    ScreenArt::Panel(backing, size, Color::Hex(0xf3e2c4), Color::Clear(), 0.04f);
    auto& object = ScreenArt::Element(scene, name, parent, position);
    auto& list = object.AddComponent<engine::VerticalList>();
    list.size = size;
    return list;
}

Price PriceButton(engine::Scene& scene, const char* name, SceneObject& parent, Vector2 position,
                  const char* emoji, Color fill) {
    const Vector2 size{150, 70};
    auto& object = ScreenArt::Element(scene, name, parent, position);
    ScreenArt::Panel(object, size, fill, Color::Hex(0xb07a20), 0.35f);
    auto& button = object.AddComponent<engine::Button>();
    button.size = size;
    ScreenArt::Emoji(scene, "Coin", object, {-44, 0}, 44, emoji, "$", fill);
    auto& amount = ScreenArt::Text(scene, "Amount", object, {22, 0}, "", 34, ScreenArt::OnPanel, 96);
    // The amount is still blank and the button has no listener; the caller sets both. The pointers
    // are plain, non-owning ones.
    return {&object, &button, &amount};
}

}  // namespace MenuArt

}  // namespace tumbleton
