#pragma once
// The player's statistics: counters over every round played, kept in the data store and settled with
// the round in the round's one write (so a round's figures never half-land). The statistics card shows
// them with the high score and the daily farm's streak.
//
//   PlayerStats::AddRound(RoundTally::Current(), secondsPlayed);  // the result screen, in the round's write
//   const PlayerStats::Totals totals = PlayerStats::Read();

#include <array>
#include <cstdint>

#include "round/RoundTally.h"

namespace tumbleton {

class PlayerStats final {
public:
    // Data store keys (the store adds its type suffix).
    static constexpr const char* DATA_ROUNDS = "stats_rounds";
    static constexpr const char* DATA_SECONDS = "stats_seconds";
    static constexpr const char* DATA_BEST_COMBO = "stats_best_combo";
    static constexpr const char* DATA_LONGEST_PATH = "stats_longest_path";
    static constexpr const char* DATA_TILES = "stats_tiles";                    // a list, by kind
    static constexpr const char* DATA_SPECIALS_MADE = "stats_specials_made";    // a list, by kind
    static constexpr const char* DATA_SPECIALS_FIRED = "stats_specials_fired";  // a list, by kind
    static constexpr const char* DATA_ITEMS_USED = "stats_items_used";
    static constexpr const char* DATA_DAILY_ROUNDS = "stats_daily_rounds";

    struct Totals {
        int rounds = 0;
        int dailyRounds = 0;
        int64_t seconds = 0;
        int bestCombo = 0;  // the best multiplier a clear scored with
        int longestPath = 0;
        std::array<int, RoundTally::Kinds> tiles{};
        std::array<int, RoundTally::Kinds> specialsMade{};
        std::array<int, RoundTally::Kinds> specialsFired{};
        int itemsUsed = 0;  // items that fired their effect
        int TilesInAll() const;
        int SpecialsMadeInAll() const;
        int SpecialsFiredInAll() const;
    };
    static Totals Read();
    // Adds one finished round; counters saturate instead of wrapping.
    static void AddRound(const RoundTally& round, int secondsPlayed, bool daily);
};

}  // namespace tumbleton
