#pragma once
// RoundTally: the round told in numbers — every clear with its tiles, kinds, multiplier and points, the
// paths and taps of the player, the special tiles made, the animals and items fired, the rebuilds of a
// board without a move and the seconds added to the clock. The game records into it as things happen;
// the bot's report, the balance figures and the tests read it. One per process, started afresh by each
// round's state machine (and by the test core's reset).
//
//   RoundTally::Cleared(path, multiplier, points);    // the clearing step, once per accepted clear
//   const RoundTally& round = RoundTally::Current();  // round.clears.size(), round.rebuilds, ...

#include <map>
#include <vector>

#include "board/BlockTypes.h"

namespace tumbleton {

// Counts by tile kind, for the kinds of the board's data (BoardAssets) only: counting or reading a kind
// the data does not have is a fault of the game and throws std::logic_error naming the value, rather
// than being dropped.
class KindCounts final {
public:
    void Add(BlockType kind, int count = 1);
    // 0 for a kind of the data not counted yet.
    int Of(BlockType kind) const;
    // Over every kind.
    int Sum() const;
    const std::map<BlockType, int>& counted() const { return counts_; }

private:
    std::map<BlockType, int> counts_;
};

struct ClearRecord {
    int tiles = 0;                 // tiles cleared and scored (a long path's last tile became a special)
    std::vector<BlockType> kinds;  // the kinds among them, each once, in the order met
    int multiplier = 1;
    int points = 0;  // what the clear added to the score
};

struct RoundTally {
    // The kinds the game's rules name (BlockType's own values), for stores that keep one number for each
    // of them; the board's data may add kinds after them.
    static constexpr size_t Kinds = static_cast<size_t>(BlockType::Purpleonion) + 1;

    std::vector<ClearRecord> clears;
    int paths = 0;            // released paths the board accepted (three tiles or more)
    int taps = 0;             // animals the player tapped
    int longestPath = 0;      // tiles of the longest accepted path
    KindCounts tilesCleared;  // by kind: every tile a clear scored, whoever made the clear
    KindCounts specialsMade;  // by kind: the Sun and the animals a long path left
    KindCounts animalsFired;  // by kind, tapped or fired in a chain
    int itemsFired = 0;
    int rebuilds = 0;      // boards rebuilt for want of a move
    int secondsAdded = 0;  // by birds and the avatar
    int bestMultiplier = 1;

    static const RoundTally& Current();
    // A fresh tally for a new round.
    static void Begin();

    static void Cleared(int tiles, std::vector<BlockType> kinds, int multiplier, int points);
    // One tile of a clear, by its kind (the clearing step, for every tile it scores).
    static void TileCleared(BlockType kind);
    static void PathAccepted(int length);
    static void Tapped();
    static void SpecialMade(BlockType kind);
    static void AnimalFired(BlockType kind);
    static void ItemFired();
    static void Rebuilt(int times);
    static void SecondsAdded(int seconds);
};

}  // namespace tumbleton
