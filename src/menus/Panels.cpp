/*
 * Switches each listed panel on or off in the order given. The lists hold pointers to the callers'
 * references, so each reference is tested at the moment of the call.
 */
#include "menus/Panels.h"

#include "platform/core/SceneObject.h"
#include "sound/SoundManager.h"

namespace tumbleton {

namespace Panels {

void Show(std::initializer_list<const Panel*> panels) {
    for (const Panel* panel : panels)
        if (*panel) (*panel)->SetActive(true);
}

void Hide(std::initializer_list<const Panel*> panels) {
    for (const Panel* panel : panels)
        if (*panel) (*panel)->SetActive(false);
}

void PlayDialogSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySFX(SFX::OPEN_DIALOG);
}

}  // namespace Panels

}  // namespace tumbleton
