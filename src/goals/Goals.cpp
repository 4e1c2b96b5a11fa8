/*
 * Keeps up to three goals in the data store, moves them on after a round, pays the finished ones
 * and draws new ones. Stored reads the saved list and drops what cannot be used, Fill tops it up
 * and Keep writes it back. Current runs these in that order; Settle begins with Current, measures
 * the round with Toward, then fills and keeps again. Target and rewards are copied into the slot
 * at the draw, so a later level does not change a goal already set.
 */
#include "goals/Goals.h"

#include <algorithm>
#include <cstdint>

#include "platform/device/WriteBatch.h"
#include "profile/Attributes.h"
#include "profile/utils/DataManager.h"
#include "round/RoundTally.h"

namespace tumbleton {
namespace {

Tessel::Utils::DataManager& Store() {
    return Tessel::Utils::DataManager::instance();
}

// splitmix64: the draw number alone decides the goal, on every machine.
uint64_t Mix(uint64_t x) {
    // Relies on unsigned arithmetic wrapping. Another constant or shift would change which goal
    // each draw number gives.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Gives the usable saved goals in their saved order, perhaps fewer than three or none; the callers
// fill the gaps.
std::vector<Goals::Slot> Stored(const GoalTable& table) {
    std::vector<Goals::Slot> slots;
    const std::vector<int32_t> numbers = Store().GetIntList(Goals::DATA_ACTIVE);
    // Only whole groups are read: a list of 14 numbers gives two slots, and the last two numbers
    // are ignored.
    for (size_t i = 0; i + Goals::SlotFields <= numbers.size(); i += Goals::SlotFields) {
        // The six numbers follow the order of Slot's fields and of the list Keep writes; all three
        // must change together.
        Goals::Slot s{numbers[i],     numbers[i + 1], numbers[i + 2],
                      numbers[i + 3], numbers[i + 4], numbers[i + 5]};
        // A goal the table no longer has (or a hand-edited save) is dropped and drawn anew.
        if (s.entry < 0 || static_cast<size_t>(s.entry) >= table.entries.size() || s.target < 1 ||
            s.progress < 0 || s.gold < 0 || s.gems < 0 || s.rounds < 0 || s.rounds >= Goals::Lifetime)
            continue;
        // The first slot of an entry wins, so the same goal is not set twice.
        if (std::any_of(slots.begin(), slots.end(), [&](const Goals::Slot& o) { return o.entry == s.entry; }))
            continue;
        slots.push_back(s);
        if (slots.size() == static_cast<size_t>(GoalTable::Slots)) break;
    }
    return slots;
}

// Lays the slots end to end, six numbers each, so three goals make a list of 18.
void Keep(const std::vector<Goals::Slot>& slots) {
    std::vector<int32_t> numbers;
    for (const Goals::Slot& s : slots)
        numbers.insert(numbers.end(), {s.entry, s.target, s.progress, s.gold, s.gems, s.rounds});
    Store().AddListData(Goals::DATA_ACTIVE, std::move(numbers));
}

// Fills the slots up to three with entries none of them has, and none of `avoid` while others are free.
bool Fill(std::vector<Goals::Slot>& slots, const GoalTable& table, const std::vector<int>& avoid) {
    bool drew = false;
    // The count of draws doubles as the seed, so it must move on with each draw and be stored
    // afterwards; a negative saved value counts as 0.
    int drawn = std::max(Store().GetInt(Goals::DATA_DRAWN), 0);
    const int level = Attributes::GetCurrentLevel();
    while (slots.size() < static_cast<size_t>(GoalTable::Slots) && slots.size() < table.entries.size()) {
        // With five entries, slots holding 0 and 3 and 1 to be avoided, free is {1, 2, 4} and
        // fresh is {2, 4}, so the draw is between 2 and 4.
        std::vector<int> free, fresh;
        for (int i = 0; i < static_cast<int>(table.entries.size()); ++i)
            if (std::none_of(slots.begin(), slots.end(),
                             [i](const Goals::Slot& s) { return s.entry == i; })) {
                free.push_back(i);
                if (std::find(avoid.begin(), avoid.end(), i) == avoid.end()) fresh.push_back(i);
            }
        // When all that is free is to be avoided, free stays as it is and an avoided goal may
        // return. There are fewer slots than entries here, so free is never empty and the
        // remainder below never divides by zero.
        if (!fresh.empty()) free = fresh;
        const int entry = free[Mix(static_cast<uint64_t>(drawn)) % free.size()];
        ++drawn;
        const GoalEntry& e = table.entries[entry];
        slots.push_back({entry, e.TargetAt(level), 0, e.GoldAt(level), e.gems, 0});
        drew = true;
    }
    if (drew) Store().AddInt(Goals::DATA_DRAWN, drawn);
    return drew;
}

// What the round did toward a goal of this type.
int Toward(const GoalEntry& e, const RoundTally& round, int score, bool daily) {
    // Measures this round alone; Settle joins the figure to the earlier progress. The kind matters
    // only to ClearTiles, and the score only to ScoreRound.
    switch (e.type) {
        case GoalType::ClearTiles:
            return round.tilesCleared.Of(e.kind);
        case GoalType::MakeBird:
            return round.specialsMade.Of(BlockType::Bird);
        case GoalType::ReachMultiplier:
            return round.bestMultiplier;
        case GoalType::ScoreRound:
            return score;
        case GoalType::FireAnimals:
            return round.animalsFired.Sum();
        case GoalType::PlayDaily:
            return daily ? 1 : 0;
    }
    return 0;
}

std::string Plural(int n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::vector<Goals::Slot> Goals::Current(const GoalTable& table) {
    std::vector<Slot> slots = Stored(table);
    engine::WriteBatch batch;
    // Writes only when something was drawn, so looking at a full set of goals leaves the store
    // alone.
    if (Fill(slots, table, {})) Keep(slots);
    return slots;
}

Goals::RoundResult Goals::Settle(const RoundTally& round, int score, bool daily, const GoalTable& table) {
    engine::WriteBatch batch;  // joins the round's write when there is one
    // Going through Current draws missing goals before the round is counted, so this round already
    // counts toward them.
    std::vector<Slot> slots = Current(table);
    RoundResult result;
    std::vector<Slot> kept;
    for (Slot& s : slots) {
        const GoalEntry& e = table.entries[s.entry];
        // A negative figure counts as 0, so a round cannot take progress away.
        const int did = std::max(Toward(e, round, score, daily), 0);
        const int before = s.progress;
        // A best-of-round goal keeps its highest round: 3 stays 3 after a round of 2. The others
        // add up, in 64 bits so that a large sum cannot overflow before it is cut to the target.
        if (IsWithinOneRound(e.type))
            s.progress = std::max(s.progress, did);
        else
            s.progress = static_cast<int>(std::min<int64_t>(int64_t{s.progress} + did, s.target));
        // Cut before the gain is worked out: 43 of 60 and a round of 25 give 60, with 17 gained.
        s.progress = std::min(s.progress, s.target);
        s.rounds += 1;
        // The round is counted first, so a goal with 9 rounds behind it reaches 10 here and
        // expires unless this round finished it. The slot is copied with its new progress and
        // rounds.
        Moved moved{s, s.progress - before, s.Done(), !s.Done() && s.rounds >= Lifetime};
        result.goals.push_back(moved);
        if (s.Done()) {
            result.gold += s.gold;
            result.gems += s.gems;
        } else if (!moved.expired) {
            kept.push_back(s);
        }
    }
    const int finished = static_cast<int>(slots.size() - kept.size());
    if (result.gold > 0) Attributes::AddGold(result.gold);
    if (result.gems > 0) Attributes::AddGem(result.gems);
    if (finished > 0) Store().AddInt(DATA_DONE, std::max(Store().GetInt(DATA_DONE), 0) + finished);
    // Finished goals make room for new ones; the new ones are drawn apart from the finished ones when
    // the table allows, so a goal just done is not set again at once.
    std::vector<int> done;
    // Expired goals are avoided too, so one the player did not manage does not come straight back.
    for (const Moved& m : result.goals)
        if (m.finished || m.expired) done.push_back(m.slot.entry);
    Fill(kept, table, done);
    // Written even when nothing was drawn, because the kept goals have new progress and round
    // counts.
    Keep(kept);
    return result;
}

std::string Goals::Describe(const Slot& slot, const GoalTable& table) {
    // A slot may come from a different table than the one given; an index outside it gives an
    // empty text.
    if (slot.entry < 0 || static_cast<size_t>(slot.entry) >= table.entries.size()) return "";
    const GoalEntry& e = table.entries[slot.entry];
    const int n = slot.target;
    switch (e.type) {
        case GoalType::ClearTiles:
            return "Clear " + std::to_string(n) + " " + std::string(ToString(e.kind)) + " tiles";
        case GoalType::MakeBird:
            return n == 1 ? "Make a Bird (a path of 8)" : "Make " + std::to_string(n) + " Birds";
        case GoalType::ReachMultiplier:
            return "Reach a x" + std::to_string(n) + " combo";
        case GoalType::ScoreRound:
            return "Score " + std::to_string(n) + " in a round";
        case GoalType::FireAnimals:
            return "Fire " + Plural(n, "animal", "animals");
        case GoalType::PlayDaily:
            return n == 1 ? "Play the daily farm" : "Play the daily farm " + std::to_string(n) + " times";
    }
    return "";
}

std::string Goals::ProgressText(const Slot& slot) {
    if (slot.Done()) return "Done!";
    const std::string figures = std::to_string(slot.progress) + " / " + std::to_string(slot.target);
    const int left = slot.RoundsLeft();
    // With more than 3 rounds left only the figures show. After 7 rounds the text ends in "3
    // rounds left", after 9 in "last round".
    if (left > 3) return figures;
    return figures + ", " + (left == 1 ? std::string("last round") : std::to_string(left) + " rounds left");
}

std::string Goals::RewardText(const Slot& slot) {
    std::string text;
    if (slot.gold > 0) text += "+" + std::to_string(slot.gold) + " gold";
    // The space goes in only after a gold part, so gems alone read "+1 gem"; a slot without
    // rewards gives an empty text.
    if (slot.gems > 0) text += (text.empty() ? "+" : " +") + Plural(slot.gems, "gem", "gems");
    return text;
}

int Goals::Finished() {
    return std::max(Store().GetInt(DATA_DONE), 0);
}

}  // namespace tumbleton
