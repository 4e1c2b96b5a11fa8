/*
 * Keeps one tally for the process, which the static functions update in place and Current hands
 * out by const reference. Begin overwrites the contents, so a reference held from an earlier round
 * then reads the new one.
 */
#include "round/RoundTally.h"

#include <algorithm>

#include "board/BoardAssets.h"

namespace tumbleton {

namespace {
RoundTally tally;
}  // namespace

void KindCounts::Add(BlockType kind, int count) {
    // Called only for its throw, and before the map is touched, so a refused kind leaves no entry.
    BoardAssets::Shared().Of(kind);  // throws for a kind the data lacks
    counts_[kind] += count;
}

int KindCounts::Sum() const {
    int sum = 0;
    for (const auto& [kind, count] : counts_) sum += count;
    return sum;
}

int KindCounts::Of(BlockType kind) const {
    BoardAssets::Shared().Of(kind);
    // A find instead of the index operator keeps a mere read from adding a zero entry that
    // counted() would show.
    auto it = counts_.find(kind);
    return it == counts_.end() ? 0 : it->second;
}

const RoundTally& RoundTally::Current() {
    return tally;
}

void RoundTally::Begin() {
    tally = RoundTally{};
}

void RoundTally::Cleared(int tiles, std::vector<BlockType> kinds, int multiplier, int points) {
    tally.bestMultiplier = std::max(tally.bestMultiplier, multiplier);
    tally.clears.push_back({tiles, std::move(kinds), multiplier, points});
}

void RoundTally::TileCleared(BlockType kind) {
    tally.tilesCleared.Add(kind);
}

void RoundTally::PathAccepted(int length) {
    ++tally.paths;
    // Accepted lengths of 3, 7 and 5 leave paths at 3 and longestPath at 7.
    tally.longestPath = std::max(tally.longestPath, length);
}

void RoundTally::Tapped() {
    ++tally.taps;
}

void RoundTally::SpecialMade(BlockType kind) {
    tally.specialsMade.Add(kind);
}

void RoundTally::AnimalFired(BlockType kind) {
    tally.animalsFired.Add(kind);
}

void RoundTally::ItemFired() {
    ++tally.itemsFired;
}

void RoundTally::Rebuilt(int times) {
    tally.rebuilds += times;
}

void RoundTally::SecondsAdded(int seconds) {
    tally.secondsAdded += seconds;
}

}  // namespace tumbleton
