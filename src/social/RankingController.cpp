/*
 * Keeps the run's scores in memory with a running best, so reading the best never has to scan the
 * list.
 */
#include "social/RankingController.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace tumbleton {

RankingController& RankingController::instance() {
    static RankingController ranking;
    return ranking;
}

void RankingController::ReportScore(int score) {
    // The first score replaces best_ outright: a first score of -5 gives -5, not 0. The empty
    // check therefore has to come before the push.
    best_ = reported_.empty() ? score : std::max(best_, score);
    reported_.push_back(score);
    engine::Log::Debug("Ranking: score " + std::to_string(score));
}

void RankingController::Reset() {
    reported_.clear();
    best_ = 0;
}

}  // namespace tumbleton
