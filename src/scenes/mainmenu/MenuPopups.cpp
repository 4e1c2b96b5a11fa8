/*
 * Turns a popup's declaration into scene objects. Build picks the layer and the look and makes one
 * close handler, which asks the menu to close the popup by name and goes to a notice's OK or a
 * frame's X. The plain Add then registers the panel under that same name and returns the object
 * its contents go on, which Content can find again from the panel.
 */
#include "scenes/mainmenu/MenuPopups.h"

#include "art/ScreenArt.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "scenes/mainmenu/MenuArt.h"

namespace tumbleton::MenuPopups {
namespace {

// The name of a notice's box, which ScreenArt::PopupBox gives it.
constexpr const char* NoticeBox = "Box";

engine::SceneObject& LayerOf(const MainMenuContext& context, Layer layer) {
    return layer == Layer::Dialogs ? *context.dialogs : *context.popups;
}

engine::SceneObject& Notice(MainMenuContext& context, const Declaration& popup,
                            std::function<void()> onClose) {
    engine::Scene& scene = context.scene;
    auto& notice = ScreenArt::Element(scene, popup.name, LayerOf(context, popup.layer), {0, 0});
    auto& box = ScreenArt::PopupBox(scene, notice, popup.size, popup.title);
    auto& ok = ScreenArt::Button(scene, popup.closeButton, box, {0, popup.size.y / 2 - 80}, {260, 90}, "OK",
                                 42, std::move(onClose));
    // Enter and Escape both answer a notice.
    auto& keys = notice.AddComponent<engine::Dialog>();
    keys.defaultButton = ok;
    keys.cancelButton = ok;
    return notice;
}

}  // namespace

engine::SceneObject& Build(MainMenuContext& context, const Declaration& popup) {
    auto menu = context.menu;
    // The close handler outlives the declaration, so it copies this pointer and not the reference.
    // The characters are not copied: the name must live as long as the button, as a constant does.
    const char* name = popup.name;
    auto onClose = MenuArt::Tapped(menu, [menu, name] {
        if (menu) menu->Close(name);
    });
    if (popup.look == Look::Notice) return Notice(context, popup, std::move(onClose));
    const bool strip = popup.look == Look::Strip;
    const engine::Vector2 centre = strip ? popup.centre : MenuArt::PopupCentre;
    const engine::Vector2 size = strip ? popup.size : MenuArt::PopupSize;
    auto& frame =
        MenuArt::PopupFrame(context.scene, LayerOf(context, popup.layer), name, popup.title, centre, size);
    MenuArt::CloseButton(context.scene, frame, popup.closeButton, std::move(onClose), size);
    return frame;
}

engine::SceneObject& Add(MainMenuContext& context, const Declaration& popup) {
    engine::SceneObject& panel = Build(context, popup);
    context.menu->Register({.name = popup.name, .panel = panel});
    return Content(panel);
}

engine::SceneObject& Content(engine::SceneObject& panel) {
    // A frame has no such child and is its own content. Nothing put directly on a frame may be
    // named "Box", or this would return it instead.
    engine::SceneObject* box = panel.Find(NoticeBox);
    return box ? *box : panel;
}

}  // namespace tumbleton::MenuPopups
