#pragma once
// AutoPlay: `--autoplay [--rounds K]`. Puts the bot (scenes/bot/AutoPlayer) into every "GamePlay" scene
// that loads; it plays through the real input path and asks the app to quit after its K-th result.
//
//   AutoPlay::Arm(3);  ... run the loop until quit ...  AutoPlay::Report(summary); AutoPlay::Disarm();

#include "menus/Scenes.h"

class RunSummary;

class AutoPlay final {
public:
    // The scene the bot plays in, and where an autoplay run starts unless --scene says otherwise.
    static constexpr const char* Scene = Scenes::GAME_PLAY;
    // Frames a run may take before it is called stuck: ten minutes of game time per round. A round's
    // clock stops while clears land, so a busy round of 60 clock seconds takes about three minutes.
    static long FrameBudget(int rounds) { return static_cast<long>(rounds) * 60 * 600; }

    static void Arm(int rounds);
    static void Disarm();
    // Whether the bot played every round it was asked to.
    static bool Finished();
    // Adds the bot's results to the summary: rounds, paths, taps, best and total score, every score.
    static void Report(RunSummary& summary);
};
