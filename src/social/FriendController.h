#pragma once
// FriendController: the friends tab. There are no friends to fetch, so when it is first shown it makes
// the player's own row alone (MenuFriendEntry::LoadMe). With real social data selected it stays empty.

#include "social/RowsController.h"

namespace tumbleton {

class FriendController final : public RowsController {
public:
    void Start() override;
};

}  // namespace tumbleton
