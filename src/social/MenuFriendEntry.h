#pragma once
// MenuFriendEntry: one row of the friends list, drawn over the third background. The player's own row
// shows no place and no score (the template's score text stays), the first badge and background.

#include "platform/core/Slot.h"
#include "social/MenuRowEntry.h"

namespace tumbleton {

class MenuFriendEntry final : public MenuRowEntry {
public:
    // The row made last.
    static inline engine::Slot<MenuFriendEntry> instance;

    void LoadFriend(const UserInfo& t);
    void LoadMe(const UserInfo& me);
};

}  // namespace tumbleton
