#pragma once
// Small steps that the menu's popups and switchboards share: showing and hiding authored panels (a
// panel the scene does not author is skipped) and the dialog sound of a popup opening or closing.
//
//   Panels::Hide({&shopPopup, &inventoryPopup});
//   Panels::PlayDialogSound();

#include <initializer_list>

#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace tumbleton {

namespace Panels {

using Panel = engine::Ref<engine::SceneObject>;

void Show(std::initializer_list<const Panel*> panels);
void Hide(std::initializer_list<const Panel*> panels);
// OPEN_DIALOG when a sound manager exists.
void PlayDialogSound();

}  // namespace Panels

}  // namespace tumbleton
