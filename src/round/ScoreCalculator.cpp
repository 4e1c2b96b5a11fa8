#include "round/ScoreCalculator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "board/Block.h"
#include "board/BlockMaker.h"
#include "board/BlockTypes.h"
#include "board/BoardAssets.h"
#include "platform/core/Log.h"

namespace tumbleton {

void ScoreCalculator::SetScore(int newScore) {
    score = newScore;
    BlockMaker* maker = BlockMaker::instance.Get();
    if (!maker) return;
    // The difficulty ramp of the board's data: from each score on, its kinds join the draw pool.
    for (const tumbleton::RampStep& step : tumbleton::BoardAssets::Shared().ramp) {
        if (score < step.score) break;
        // AddInstance ignores a missing template and one already in the pool, so re-applying is harmless.
        for (BlockType kind : step.kinds) maker->AddInstance(maker->GetRuntimeBlock(kind));
    }
}

void ScoreCalculator::CalculateScore(const std::vector<engine::Ref<Block>>& path, int currentCombo) {
    if (currentCombo < 1) {
        engine::Log::Debug("Error parameter combo: " + std::to_string(currentCombo));
        return;
    }
    // The multiplier has no bound, so the score stops at the top of its range instead of wrapping round
    // into a negative score (and negative rewards). Summed in 64 bits and held at the top tile by tile.
    constexpr std::int64_t Top = std::numeric_limits<std::int32_t>::max();
    std::int64_t total = score;
    for (const auto& block : path)
        if (block) total = std::min(Top, total + std::int64_t{currentCombo} * block->score);
    SetScore(static_cast<int>(std::max<std::int64_t>(total, std::numeric_limits<std::int32_t>::min())));
}

}  // namespace tumbleton
