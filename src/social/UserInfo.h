#pragma once
// UserInfo: one row of the leaderboard or the friends list, a plain record. The player's own row and the
// made-up rows around it are shared between the generator's list and the views, so a row renumbered by
// the ranking is renumbered for everyone holding it.

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace tumbleton {

class UserInfo final {
public:
    // Before ranking, on the player's own row only: how many made-up rows are to be better than the
    // player. After ranking: the row's place, 1 for the best.
    int medal = 0;
    engine::Sprite avatar;  // never filled nor read: the rows pick their pictures themselves
    int level = 0;
    int highScore = 0;
    int rank = 0;  // the player's own row keeps 0; no screen shows it

    int GetMedal() const { return medal; }
    void SetMedal(int value) { medal = value; }
    int GetLevel() const { return level; }
    void SetLevel(int value) { level = value; }
    int GetHighScore() const { return highScore; }
    void SetHighScore(int value) { highScore = value; }
    int GetRank() const { return rank; }
    void SetRank(int value) { rank = value; }
};

using UserRows = std::vector<std::shared_ptr<UserInfo>>;

}  // namespace tumbleton
