#pragma once
// TopController: the leaderboard tab. When it is first shown it asks the generator for a fresh ranked
// list and makes one row per entry, best first: the player's own row at its place (MenuTopEntry::LoadMe)
// among the made-up ones (LoadTop), scrolled into the middle of the list. With real social data selected it
// stays empty.

#include "social/RowsController.h"

namespace tumbleton {

class TopController final : public RowsController {
public:
    void Start() override;
};

}  // namespace tumbleton
