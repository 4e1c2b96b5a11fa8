/*
 * Gives other players background index 1 and the player their high score.
 */
#include "social/MenuTopEntry.h"

#include "social/UserInfo.h"

namespace tumbleton {

void MenuTopEntry::LoadTop(const UserInfo& t) {
    FillOther(t, 1);
}

void MenuTopEntry::LoadMe(const UserInfo& me) {
    FillMe(me, me.highScore);
}

}  // namespace tumbleton
