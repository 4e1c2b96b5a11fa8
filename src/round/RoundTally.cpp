#include "round/RoundTally.h"

#include <algorithm>

namespace tumbleton {

namespace {
RoundTally tally;

void CountKind(std::array<int, RoundTally::Kinds>& counts, BlockType kind) {
    const auto index = static_cast<size_t>(kind);
    if (index < counts.size()) ++counts[index];
}
}  // namespace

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
    CountKind(tally.tilesCleared, kind);
}

void RoundTally::PathAccepted(int length) {
    ++tally.paths;
    tally.longestPath = std::max(tally.longestPath, length);
}

void RoundTally::Tapped() {
    ++tally.taps;
}

void RoundTally::SpecialMade(BlockType kind) {
    CountKind(tally.specialsMade, kind);
}

void RoundTally::AnimalFired(BlockType kind) {
    CountKind(tally.animalsFired, kind);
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
