#pragma once
// MenuTopEntry: one row of the leaderboard. A made-up row shows its place on the second badge over the
// second background; the player's own row shows no place, the first badge and the first background.

#include "social/MenuRowEntry.h"

namespace tumbleton {

class MenuTopEntry final : public MenuRowEntry {
public:
    void LoadTop(const UserInfo& t);
    void LoadMe(const UserInfo& me);
};

}  // namespace tumbleton
