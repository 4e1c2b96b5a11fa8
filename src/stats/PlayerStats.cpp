/*
 * Folds a finished round into lifetime totals in the data store and reads them back. AddRound()
 * takes one snapshot through Read(), works out the new totals from it and hands the store whole
 * new values, not differences. Negative stored numbers are read as zero, and additions stop at the
 * largest int.
 */
#include "stats/PlayerStats.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "platform/device/WriteBatch.h"
#include "profile/utils/DataManager.h"

namespace tumbleton {
namespace {

using Counts = std::array<int, RoundTally::Kinds>;

Tessel::Utils::DataManager& Store() {
    return Tessel::Utils::DataManager::instance();
}

// Widening `a` first lets the sum pass the int range before it is clamped: 2147483647 plus 1 stays
// 2147483647, and a negative sum becomes 0.
int Plus(int a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, 0, std::numeric_limits<int>::max()));
}

// A stored list shorter than Kinds leaves the remaining counts at zero; entries beyond Kinds are
// ignored.
Counts ReadCounts(const char* key) {
    Counts counts{};
    const std::vector<int32_t> stored = Store().GetIntList(key);
    for (size_t i = 0; i < counts.size() && i < stored.size(); ++i) counts[i] = std::max(stored[i], 0);
    return counts;
}

// One number for each kind the rules name; a kind only the board's data has is not kept here.
void AddCounts(const char* key, const Counts& now, const KindCounts& more) {
    std::vector<int32_t> sum(now.size());
    // The list position is the BlockType's number, so renumbering the enum would credit stored
    // counts to other kinds.
    for (size_t i = 0; i < now.size(); ++i) sum[i] = Plus(now[i], more.Of(static_cast<BlockType>(i)));
    Store().AddListData(key, std::move(sum));
}

// Adds through Plus(), because counts near the int limit would overflow a plain sum.
int Sum(const Counts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0, [](int a, int b) { return Plus(a, b); });
}

}  // namespace

int PlayerStats::Totals::TilesInAll() const {
    return Sum(tiles);
}

int PlayerStats::Totals::SpecialsMadeInAll() const {
    return Sum(specialsMade);
}

int PlayerStats::Totals::SpecialsFiredInAll() const {
    return Sum(specialsFired);
}

PlayerStats::Totals PlayerStats::Read() {
    const auto& store = Store();
    Totals t;
    t.rounds = std::max(store.GetInt(DATA_ROUNDS), 0);
    t.dailyRounds = std::max(store.GetInt(DATA_DAILY_ROUNDS), 0);
    t.seconds = std::max(store.GetInt(DATA_SECONDS), 0);
    t.bestCombo = std::max(store.GetInt(DATA_BEST_COMBO), 0);
    t.longestPath = std::max(store.GetInt(DATA_LONGEST_PATH), 0);
    t.itemsUsed = std::max(store.GetInt(DATA_ITEMS_USED), 0);
    t.tiles = ReadCounts(DATA_TILES);
    t.specialsMade = ReadCounts(DATA_SPECIALS_MADE);
    t.specialsFired = ReadCounts(DATA_SPECIALS_FIRED);
    return t;
}

void PlayerStats::AddRound(const RoundTally& round, int secondsPlayed, bool daily) {
    engine::WriteBatch batch;  // joins the round's write when there is one
    const Totals t = Read();
    auto& store = Store();
    store.AddInt(DATA_ROUNDS, Plus(t.rounds, 1));
    if (daily) store.AddInt(DATA_DAILY_ROUNDS, Plus(t.dailyRounds, 1));
    // Read() filled seconds from an int, so the cast loses nothing.
    store.AddInt(DATA_SECONDS, Plus(static_cast<int>(t.seconds), std::max(secondsPlayed, 0)));
    // Records keep the larger value: a best of 5 stays 5 after a round of 3.
    store.AddInt(DATA_BEST_COMBO, std::max(t.bestCombo, round.bestMultiplier));
    store.AddInt(DATA_LONGEST_PATH, std::max(t.longestPath, round.longestPath));
    store.AddInt(DATA_ITEMS_USED, Plus(t.itemsUsed, round.itemsFired));
    AddCounts(DATA_TILES, t.tiles, round.tilesCleared);
    AddCounts(DATA_SPECIALS_MADE, t.specialsMade, round.specialsMade);
    AddCounts(DATA_SPECIALS_FIRED, t.specialsFired, round.animalsFired);
}

}  // namespace tumbleton
