#pragma once
// The goals a player is set, as authored in "goals.json" (the game's data folder): each entry is one
// kind of goal with its target at level 1, how much the target grows per level and its ceiling, and
// the gold and gems it pays (also growing with the level). An entry that does not make sense (an
// unknown type, a clear of no known kind, a target below 1, a reward of nothing) is left out with a
// log line; a file with fewer usable entries than a player is set at once is a fault of the data that
// stops the game at start (the catalogue check), as every catalogue's is.
//
//   const GoalTable& table = GoalTable::Shared();            // read once from the data folder
//   GoalTable table = GoalTable::Read(records);              // tests and the fuzzer
//   int target = table.entries[0].TargetAt(level);

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BlockTypes.h"
#include "profile/utils/JsonObject.h"

namespace tumbleton {

enum class GoalType {
    ClearTiles,       // clear N tiles of one kind, over any number of rounds
    MakeBird,         // make N Birds (paths of eight or more), over rounds
    ReachMultiplier,  // score a clear with a multiplier of N or more, in one round
    ScoreRound,       // score N points in one round
    FireAnimals,      // fire N animals, tapped or in a chain, over rounds
    PlayDaily,        // play the daily farm N times
};

std::optional<GoalType> GoalTypeNamed(std::string_view name);
// Whether progress is the best of one round (a multiplier, a score) rather than a sum over rounds.
bool IsWithinOneRound(GoalType type);

struct GoalEntry {
    std::string id;
    GoalType type = GoalType::ClearTiles;
    BlockType kind = BlockType::Apple;  // ClearTiles only
    std::string icon;                   // an emoji
    int target = 1;                     // at level 1
    int perLevel = 0;                   // added per level above 1
    int most = 0;                       // the ceiling of the target; 0 = none
    int gold = 0;                       // at level 1
    int goldPerLevel = 0;
    int gems = 0;

    int TargetAt(int level) const;
    int GoldAt(int level) const;
};

struct GoalTable {
    static constexpr const char* FileName = "goals.json";
    static constexpr int Slots = 3;  // goals at a time
    std::vector<GoalEntry> entries;

    static GoalTable Read(const std::vector<Tessel::Utils::JsonObject>& records);
    static GoalTable Load(const std::filesystem::path& file);
    // The table of the game's data folder, read on first use.
    static const GoalTable& Shared();
};

}  // namespace tumbleton
