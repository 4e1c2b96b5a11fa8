/*
 * Reads the authored goals and works out their targets and gold for a player's level. Shared loads
 * the table once through Load, and Read takes each record through its checks in turn, reporting
 * the first that fails and dropping the record. Goals saves a goal as its index in entries, so the
 * order of the accepted records matters beyond this table: a record put in or taken out before
 * others shifts what saved goals point to.
 */
#include "goals/GoalTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "board/BoardAssets.h"
#include "platform/core/Log.h"
#include "platform/device/AssetFolder.h"
#include "profile/CatalogueFile.h"
#include "profile/CatalogueProblems.h"

namespace tumbleton {
namespace {

// The upper bound both for authored numbers and for grown ones; it fits an int with room to spare.
constexpr int Largest = 100'000'000;

// Base 60 with 5 per level gives 60 + 5 * 3 = 75 at level 4; levels below 1 count as 1. The sum is
// made in 64 bits because 100,000,000 per level would pass an int's range at level 23, before the
// clamp could act.
int Grown(int base, int perLevel, int level) {
    const int64_t value = int64_t{base} + int64_t{perLevel} * std::max(level - 1, 0);
    return static_cast<int>(std::clamp<int64_t>(value, 0, Largest));
}

bool InRange(int value, int low) {
    return value >= low && value <= Largest;
}

}  // namespace

// The match is exact, case included. An unknown name gives nullopt, which Read turns into a
// refusal.
std::optional<GoalType> GoalTypeNamed(std::string_view name) {
    if (name == "clearTiles") return GoalType::ClearTiles;
    if (name == "makeBird") return GoalType::MakeBird;
    if (name == "reachMultiplier") return GoalType::ReachMultiplier;
    if (name == "scoreRound") return GoalType::ScoreRound;
    if (name == "fireAnimals") return GoalType::FireAnimals;
    if (name == "playDaily") return GoalType::PlayDaily;
    return std::nullopt;
}

// Goals::Settle asks this to choose between keeping the best round and adding rounds up; a type
// not named here is added up.
bool IsWithinOneRound(GoalType type) {
    return type == GoalType::ReachMultiplier || type == GoalType::ScoreRound;
}

// The target is at least 1, since a target of 0 would count as done before a round is played. The
// ceiling comes last and wins even over the level 1 target: target 20, 10 per level and most 50
// give 40 at level 3, and 50 rather than 100 at level 9.
int GoalEntry::TargetAt(int level) const {
    const int grown = std::max(Grown(target, perLevel, level), 1);
    return most > 0 ? std::min(grown, most) : grown;
}

int GoalEntry::GoldAt(int level) const {
    return Grown(gold, goldPerLevel, level);
}

GoalTable GoalTable::Read(const std::vector<Tessel::Utils::JsonObject>& records) {
    GoalTable table;
    for (const auto& record : records) {
        GoalEntry e;
        e.id = CatalogueFile::Text(record, "id");
        const auto type = GoalTypeNamed(CatalogueFile::Text(record, "type"));
        const auto bad = [&](const std::string& why) {
            CatalogueProblems::Report(std::string(FileName) + ": goal '" + e.id + "' is left out: " + why);
        };
        if (e.id.empty() || e.id.size() > 40) {
            bad("it needs an id of 1 to 40 characters");
            continue;
        }
        if (!type) {
            bad("its type is none of clearTiles, makeBird, reachMultiplier, scoreRound, fireAnimals, "
                "playDaily");
            continue;
        }
        e.type = *type;
        if (e.type == GoalType::ClearTiles) {
            // Any kind of the board's data, those only the data has included (and the kinds the rules
            // name even when the board's data cannot be read: the start check says that itself).
            const std::string name = CatalogueFile::Text(record, "kind");
            // The board's data is asked first, and the built-in names only when it has no such
            // tile. For the other goal types the kind is not read and keeps its default.
            const TileKind* tile = BoardAssets::Shared().Named(name);
            const std::optional<BlockType> kind = tile ? tile->type : BlockTypeFromName(name);
            if (!kind || *kind == BlockType::Sun || *kind == BlockType::Bird || *kind == BlockType::Bunny ||
                *kind == BlockType::Puppy) {
                bad("a clear needs a produce kind");
                continue;
            }
            e.kind = *kind;
        }
        e.icon = CatalogueFile::Text(record, "icon").substr(0, 32);
        e.target = CatalogueFile::Int(record, "target");
        e.perLevel = CatalogueFile::Int(record, "perLevel");
        e.most = CatalogueFile::Int(record, "most");
        e.gold = CatalogueFile::Int(record, "gold");
        e.goldPerLevel = CatalogueFile::Int(record, "goldPerLevel");
        e.gems = CatalogueFile::Int(record, "gems");
        // InRange caps each number at Largest, with 1 as the lowest target and 0 as the lowest for
        // the rest; gems have the tighter cap of 1000.
        if (!InRange(e.target, 1) || !InRange(e.perLevel, 0) || !InRange(e.most, 0) || !InRange(e.gold, 0) ||
            !InRange(e.goldPerLevel, 0) || !InRange(e.gems, 0) || e.gems > 1000) {
            bad("its target, growth, ceiling or rewards are out of range");
            continue;
        }
        if (e.gold == 0 && e.goldPerLevel == 0 && e.gems == 0) {
            bad("it pays nothing");
            continue;
        }
        // Only accepted goals are compared, so the first usable record with an id keeps it.
        if (std::any_of(table.entries.begin(), table.entries.end(),
                        [&](const GoalEntry& other) { return other.id == e.id; })) {
            bad("another goal has its id");
            continue;
        }
        table.entries.push_back(std::move(e));
    }
    return table;
}

GoalTable GoalTable::Load(const std::filesystem::path& file) {
    GoalTable table = Read(CatalogueFile::Records(file, "goals"));
    // Three goals need three different entries.
    if (table.entries.size() < static_cast<size_t>(Slots)) {
        // The short table is still returned after the report; Goals then sets no more goals than
        // there are entries.
        CatalogueProblems::Report(std::string(FileName) + " has fewer than " + std::to_string(Slots) +
                                  " usable goals");
    }
    return table;
}

const GoalTable& GoalTable::Shared() {
    static const GoalTable table = Load(engine::AssetFolder::Path() / FileName);
    return table;
}

}  // namespace tumbleton
