#pragma once
// Top: the pictures the leaderboard and friends rows are drawn with, authored with the menu.
//   backgroud[0] the player's own row, [1] the other leaderboard rows, [2] the friends rows;
//   medal[0]     the player's own badge, [1] every other row's place badge.
// The rows expect at least three backgrounds and two badges; with fewer they keep the template's look.

#include <vector>

#include "platform/render/Sprite.h"

namespace tumbleton {

struct Top final {
    std::vector<engine::Sprite> backgroud;
    std::vector<engine::Sprite> medal;
};

}  // namespace tumbleton
