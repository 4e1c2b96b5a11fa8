/*
 * Gives the tabs one guarded way to make a row from the template and one shared fallback for when
 * there is no list to show.
 */
#include "social/RowsController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

engine::SceneObject* RowsController::MakeRow() {
    if (!menuTop || !topContainer) return nullptr;
    engine::SceneObject& row = menuTop.Instantiate(scene(), topContainer.Get());
    row.localScale = {1, 1, 1};
    return &row;
}

void RowsController::NothingMadeUp() {
    engine::Log::Debug("Co mang. Lay du lieu that");
    // The notice is optional; without it only the log line is left.
    if (emptyNotice) emptyNotice->SetActive(true);
}

}  // namespace tumbleton
