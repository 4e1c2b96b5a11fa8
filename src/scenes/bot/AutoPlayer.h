#pragma once
// AutoPlayer: a bot that plays rounds through the real input path, as a finger would. While the round
// is PLAYING and the board is still, it picks the longest path it can find (or taps an animal), then
// presses on the first tile, moves through the others one frame each and releases. Between moves it
// waits a short, human-like pause. When a round reaches RESULT it starts the next round, until its
// round budget is spent; then it asks the app to quit. With `randomPauses` it also pauses the round and
// continues it at random moments (PauseMaker), lifting its finger when the pause panel opens.

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "scenes/bot/PauseMaker.h"

class Block;

struct AutoPlayStats {
    int roundsPlayed = 0;
    int paths = 0;
    int taps = 0;
    long long totalScore = 0;
    int bestScore = 0;
    std::vector<int> scores;
};

class AutoPlayer final : public engine::Component {
public:
    static constexpr int ThinkFrames = 12;  // a fifth of a second between moves
    static constexpr int MaxPathLength = 12;

    // Shared over scene loads: the budget and what has been played so far.
    static inline int roundsWanted = 1;
    static inline bool randomPauses = false;
    static inline AutoPlayStats stats;
    // Called when the last round has reached its result.
    static inline std::function<void()> onFinished;

    void Update() override;

    // The cells of the longest path the bot can find on the current board (row, column pairs), or the
    // first animal when tapping one is better and `fireAnimals`. Public for tests and benchmarks.
    static std::vector<engine::Vector2> FindPath(bool fireAnimals = true);

private:
    void Feed();
    static engine::Vector2 CanvasOfCell(int row, int col);

    // False while the round is paused or the pause maker holds the bot; lifts the finger for a pause.
    bool PausesAllowPlay();

    std::vector<engine::Vector2> plan_;  // (row, col) of each step
    bool lastMoveWasTap_ = false;
    std::optional<PauseMaker> pauses_;
    size_t step_ = 0;
    int wait_ = ThinkFrames;
    bool roundCounted_ = false;
};
