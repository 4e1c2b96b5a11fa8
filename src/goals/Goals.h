#pragma once
// The player's three goals: drawn from the goal table at the player's level, kept in the data store,
// moved on by every finished round and settled with it in the round's one write. A finished goal pays
// its gold or gems and is replaced by a new draw. The draws come from a generator of their own, never
// the round's, so that goals cannot change a board (or a recording's replay).
//
//   std::vector<Goals::Slot> now = Goals::Current();                 // the Goals card
//   Goals::RoundResult r = Goals::Settle(RoundTally::Current(), score, daily);   // the result screen

#include <string>
#include <vector>

#include "goals/GoalTable.h"

namespace tumbleton {

struct RoundTally;

class Goals final {
public:
    static constexpr const char* DATA_ACTIVE = "goals_active";  // a list: SlotFields numbers per goal
    static constexpr const char* DATA_DRAWN = "goals_drawn";    // goals drawn so far (the draw's seed)
    static constexpr const char* DATA_DONE = "goals_done";      // goals finished so far
    static constexpr int SlotFields = 6;                        // entry, target, progress, gold, gems, rounds
    // A goal not done in this many rounds makes way for a new one, so none stands in the way for ever.
    static constexpr int Lifetime = 10;

    struct Slot {
        int entry = 0;  // index into the table
        int target = 1;
        int progress = 0;
        int gold = 0;
        int gems = 0;
        int rounds = 0;  // rounds played while it was set
        bool Done() const { return progress >= target; }
        int RoundsLeft() const { return Lifetime - rounds; }
    };

    // The goals now, drawing the missing ones at the player's level (and storing them).
    static std::vector<Slot> Current(const GoalTable& table = GoalTable::Shared());

    struct Moved {
        Slot slot;
        int gained = 0;  // progress this round
        bool finished = false;
        bool expired = false;  // not done in its rounds: replaced without pay
    };
    struct RoundResult {
        std::vector<Moved> goals;  // the goals as the round left them, before the finished were replaced
        int gold = 0;              // paid by the finished goals
        int gems = 0;
    };
    // Moves every goal on by the round, pays the finished ones (Attributes::AddGold / AddGem) and draws
    // their replacements.
    static RoundResult Settle(const RoundTally& round, int score, bool daily,
                              const GoalTable& table = GoalTable::Shared());

    // "Clear 60 Carrot tiles", "Make a Bird", "Score 40000 in a round", ...
    static std::string Describe(const Slot& slot, const GoalTable& table = GoalTable::Shared());
    // "43 / 60", "Done!"; with the rounds left when few are: "43 / 60, 2 rounds left"
    static std::string ProgressText(const Slot& slot);
    // "+12 gold", "+1 gem", "+6 gold +1 gem"
    static std::string RewardText(const Slot& slot);
    static int Finished();
};

}  // namespace tumbleton
