#pragma once
// ScoreCalculator: the round's score. Every accepted clear adds its value through CalculateScore; each
// new total re-applies the difficulty ramp, which widens the draw pool at 50000, 100000, 200000 and
// 450000 points.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class Block;

// The avatar whose power starts the round at AvatarStartScore points; the HUD counter starts there and
// the rewards count only what the round added to it.
inline constexpr int StartScoreAvatarId = 10;
inline constexpr int AvatarStartScore = 500000;

class ScoreCalculator final : public engine::Component {
public:
    static inline engine::Slot<ScoreCalculator> instance;

    // Stores the new total and applies the difficulty ramp. The avatar power calls it once (500000).
    void SetScore(int score);
    int GetScore() const { return score; }
    // Adds currentCombo x each tile's points. A multiplier below 1 is refused with a log line.
    void CalculateScore(const std::vector<engine::Ref<Block>>& path, int currentCombo);

private:
    int score = 0;
};

}  // namespace tumbleton
