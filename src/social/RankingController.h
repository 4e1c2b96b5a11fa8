#pragma once
// RankingController: where a finished round's score goes (EventController::OnResult hands it over at
// the result). There is no online ranking behind it: it keeps the scores of this run, for whatever comes
// to read them, and logs each one. Made on first use.
//
//   RankingController::instance().ReportScore(score);

#include <vector>

namespace tumbleton {

class RankingController final {
public:
    static RankingController& instance();

    // Takes the score of a round that reached its result; logs "Ranking: score N".
    void ReportScore(int score);

    // The scores reported in this run, oldest first, and the best of them (0 before any).
    const std::vector<int>& reported() const { return reported_; }
    int best() const { return best_; }

    // Forgets the run's scores, as a new process starts (tests).
    void Reset();

private:
    std::vector<int> reported_;
    int best_ = 0;
};

}  // namespace tumbleton
