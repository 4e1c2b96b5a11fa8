#pragma once
// Focus: the keyboard's and the gamepad's way through a screen's controls. The controls of the screen on
// top (every shown, interactable button and toggle drawn above the top-most popup or dialog, or the
// whole screen when none is open) are put in the order of the layout: rows from the top down, each row
// from left to right. Tab and BackTab (Shift+Tab) walk that order round; the arrows go to the nearest
// control in their direction; Confirm (Enter, Space, a gamepad's A) presses the focused control. A ring
// drawn over everything shows which one it is. An open popup traps the focus: it stays among the
// popup's controls until the popup closes, and comes back to the first control of whatever is on top
// then. Escape is not the focus's: it keeps its meaning (a popup's cancel, the back key).
//
// The ring shows from the first of those keys and hides at the first pointer event, so the pointer and
// the keys never argue; that first key only shows the ring (on the screen's first focus, or on a
// dialog's default button). While it is hidden, Confirm presses a dialog's default button as before.
//
// A scene whose world takes the keys (the round's board cursor: WorldTakesKeys) keeps the directions
// and Confirm while no popup is open; Tab still brings the ring to its controls (a pause button), and
// the first direction after that gives the keys back to the world.
//
// The UI dispatch runs Step each tick before any component's Update; a screen gets all this for free.

#include <optional>
#include <vector>

#include "platform/ui/UiElement.h"

namespace engine {

class Scene;

class Focus final {
public:
    // This tick's focus keys for the scene on top.
    static void Step(Scene& scene);
    // The controls of the screen on top of `scene`, in focus order (the walk the keys take).
    static void Controls(const Scene& scene, std::vector<UiElement*>& out);
    // The focused control, or nullptr; it may be focused while the ring is hidden.
    static UiElement* Current();
    static bool RingShown();
    // The ring's rectangle on the canvas while it is shown over a control of `scene`.
    static std::optional<CanvasRect> Ring(const Scene& scene);
    // The scene whose world takes the directions and Confirm while no popup is open; nullptr for none.
    static void WorldTakesKeys(const Scene* scene);
    // Forgets the focus (a new process).
    static void Reset();
};

}  // namespace engine
