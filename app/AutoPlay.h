#pragma once
// AutoPlay: `--autoplay [--rounds K] [--random-pauses]`. Puts the bot (scenes/bot/AutoPlayer) into every
// "GamePlay" scene that loads; it plays through the real input path and asks the app to quit after its
// K-th result. A round may take as long as it takes; a round that hangs (RoundWatch) ends the run, and
// Hang() says where it hung.
//
//   AutoPlay::Arm(3, false);  ... run the loop until quit ...  AutoPlay::Report(summary); AutoPlay::Disarm();

#include <string>

#include "menus/Scenes.h"

class RunSummary;

class AutoPlay final {
public:
    // The scene the bot plays in, and where an autoplay run starts unless --scene says otherwise.
    static constexpr const char* Scene = Scenes::GAME_PLAY;

    static void Arm(int rounds, bool randomPauses);
    static void Disarm();
    // Whether the bot played every round it was asked to.
    static bool Finished();
    // What hung, when a round did (its number, state and clock); empty otherwise.
    static const std::string& Hang();
    // Adds the bot's results to the summary: rounds, paths, taps, best and total score, every score, and
    // with random pauses the pauses by the phase they came in.
    static void Report(RunSummary& summary);
};
