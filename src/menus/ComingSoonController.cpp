/*
 * Switches its own object on and off with a dialog sound; Close hides it first, so onCloseAction
 * runs with the notice already inactive.
 */
#include "menus/ComingSoonController.h"

#include "menus/Panels.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

void ComingSoonController::Open() {
    gameObject().SetActive(true);
    Panels::PlayDialogSound();
}

void ComingSoonController::Close() {
    gameObject().SetActive(false);
    if (onCloseAction) onCloseAction();
    Panels::PlayDialogSound();
}

}  // namespace tumbleton
