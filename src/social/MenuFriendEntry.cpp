/*
 * Picks the shared filling's arguments: background index 2 for friends, no score for the player.
 */
#include "social/MenuFriendEntry.h"

#include <optional>

#include "social/UserInfo.h"

namespace tumbleton {

void MenuFriendEntry::LoadFriend(const UserInfo& t) {
    FillOther(t, 2);
}

void MenuFriendEntry::LoadMe(const UserInfo& me) {
    FillMe(me, std::nullopt);
}

}  // namespace tumbleton
