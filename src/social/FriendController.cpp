/*
 * Fills the friends tab with the player's own row, or calls NothingMadeUp when real data is in use
 * or no player row exists.
 */
#include "social/FriendController.h"

#include "platform/core/SceneObject.h"
#include "social/MenuFriendEntry.h"
#include "social/RandomDataFacebook.h"

namespace tumbleton {

void FriendController::Start() {
    if (!random) return;
    if (random->isConnection) {
        NothingMadeUp();
        return;
    }
    list.clear();
    me = random->GetMe();
    if (!me) {
        NothingMadeUp();
        return;
    }
    if (emptyNotice) emptyNotice->SetActive(false);
    engine::SceneObject* made = MakeRow();
    // A missing row object or entry component is skipped.
    if (auto* entry = made ? made->GetComponent<MenuFriendEntry>() : nullptr) entry->LoadMe(*me);
}

}  // namespace tumbleton
