#pragma once
// RoundLog: each round of a run told in numbers, for `--json`'s "perRound" list: the seed, the
// score, the clears (with a list of each clear's tiles, kinds, multiplier and points), paths, taps, the
// longest path, the special tiles made and the animals fired by kind, the items fired, the rebuilds of
// boards without a move, the seconds of play in which the board at rest held no move (in all, and the
// longest stretch), the best multiplier, the seconds added, the gold, experience and levels the round
// paid, the balances once the menu trip after it was over (shopping included), its ticks, and the
// interstitials shown for it (from the previous round's result to its own: its Play, pause and game over).
// Armed for the bot's runs and for replays, it looks at the loaded scene once a tick and changes nothing.
// Each round's record is written out (JsonList) once it is complete, when the next round begins or the
// run ends, and only the last round is kept: a run of a thousand rounds costs no more memory than one.
//
//   RoundLog::Arm(seed);  ... run ...  RoundLog::Report(summary); RoundLog::Disarm();

#include <cstdint>

#include "JsonList.h"
#include "round/RoundTally.h"

namespace tumbleton {

class RunSummary;

class RoundLog final {
public:
    struct Round {
        RoundTally tally;
        int score = 0;
        int gold = 0;
        int exp = 0;
        int levelsGained = 0;
        int goldAfter = 0;  // the balances when the next round began, or at the end of the run
        int gemsAfter = 0;
        double secondsWithoutAMove = 0;
        double longestWithoutAMove = 0;
        long frames = 0;  // from the round's scene to its result
        int advertsShown = 0;
        int avatar = 0;  // the avatar and item the round was played with
        int item = 0;
        bool highScore = false;    // above the best before it
        bool dailyBest = false;    // a daily round that set the day's best
        int goalsFinished = 0;     // goals the round finished
        int tried = 0;             // avatars and items of the collection played so far
        int decorationsAfter = 0;  // decorations bought, once the menu trip after the round was over
    };

    // `seed`: the run's, which every round's record carries.
    static void Arm(uint64_t seed);
    static void Disarm();
    // How many rounds reached their result so far, and the last of them (null before the first).
    static int Count();
    static const Round* Last();
    // Their scores, in order.
    static const JsonList& Scores();
    // Adds "advertsShown": the adverts shown for each round, in order, and "perRound": one object per
    // round. The lists are RoundLog's own: write the summary before the next Arm.
    static void Report(RunSummary& summary);
};

}  // namespace tumbleton
