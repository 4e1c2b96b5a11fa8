#pragma once
// AutoPlay: `--autoplay [--rounds K] [--random-pauses] [--bot-pace P] [--bot-input I] [--bot-shop S]
// [--bot-daily] [--bot-last-trip]`. Puts the bot into every scene it plays in: the AutoPlayer (scenes/bot)
// into every "GamePlay" scene, the MenuBot into every "MainMenu"; it plays through the real input path, goes
// from each result back to the menu, shops, presses Play, and asks the app to quit once back in the menu
// after its K-th round. A round may take as long as it takes; a round that hangs (RoundWatch) ends the run,
// and Hang() says where it hung.
//
//   AutoPlay::Arm(3, false, BotPace::Person());  ... run until quit ...  AutoPlay::Report(summary);
//   AutoPlay::Disarm();

#include <string>

#include "menus/Scenes.h"
#include "scenes/bot/BotKeys.h"
#include "scenes/bot/BotPace.h"
#include "scenes/bot/BotShop.h"

namespace tumbleton {

class RunSummary;

class AutoPlay final {
public:
    // Where an autoplay run starts unless --scene says otherwise: each round begins with the menu's Play.
    static constexpr const char* Scene = Scenes::MAIN_MENU;

    // `input`: the bot's rounds through the pointer (a finger) or through the keys (the board cursor);
    // `shop`: how the bot spends between rounds; `daily`: each round is the menu's Daily farm;
    // `lastTrip`: it also shops after the last round, before the run ends.
    static void Arm(int rounds, bool randomPauses, BotPace pace, BotInput input = BotInput::Pointer,
                    BotShop shop = BotShop::Cheapest, bool daily = false, bool lastTrip = false);
    static void Disarm();
    // Whether the bot played every round it was asked to.
    static bool Finished();
    // What hung, when a round did (its number, state and clock); empty otherwise.
    static const std::string& Hang();
    // Adds the bot's results to the summary: rounds, paths, taps, best and total score, every score, the
    // purchases of its trips through the shop, and with random pauses the pauses by the phase they came in.
    static void Report(RunSummary& summary);
};

}  // namespace tumbleton
