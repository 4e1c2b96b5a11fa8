#pragma once
// Dialog: the keyboard of a popup or dialog. While it is shown, the top-most shown dialog (the one drawn
// last) answers Enter and Space as a tap on its default button and Escape as a tap on its cancel
// button; the key is then taken, so nothing under the dialog sees it (Escape that closes a dialog does
// not also open the quit dialog or pause the round). A key a dialog has no button for goes on to the
// game, as does any key while no dialog is shown. Sits on the popup's own object, under a canvas:
//
//   auto& keys = panel.AddComponent<engine::Dialog>();
//   keys.defaultButton = continueButton;
//   keys.cancelButton = continueButton;   // Escape leaves the pause panel the way Continue does
//
// The UI dispatch answers the keys each tick before any component's Update. A button that is hidden or
// not interactable is not pressed.

#include "platform/core/Ref.h"
#include "platform/ui/UiElement.h"

namespace engine {

class Button;
class Scene;

class Dialog final : public UiElement {
public:
    Dialog() { size = {0, 0}; }
    Ref<Button> defaultButton;
    Ref<Button> cancelButton;

    // Answers this tick's Enter, Space and Escape for the top-most shown dialog of `scene`.
    static void AnswerKeys(Scene& scene);
};

}  // namespace engine
