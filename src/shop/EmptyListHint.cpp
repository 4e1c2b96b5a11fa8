/*
 * Checks the list's children on each update and switches the hint only when its state must change.
 */
#include "shop/EmptyListHint.h"

#include "platform/core/SceneObject.h"

namespace tumbleton {

void EmptyListHint::Update() {
    if (!list || !hint) return;
    bool rows = false;
    for (const engine::SceneObject* row : list->children()) rows = rows || row->activeSelf();
    if (hint->activeSelf() == rows) hint->SetActive(!rows);
}

}  // namespace tumbleton
