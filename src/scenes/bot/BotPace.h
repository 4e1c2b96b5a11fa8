#pragma once
// BotPace: how the bot plays. A person (the default) looks at the board for a while before each move,
// drags at a finger's speed, gives up on paths past a length a person would see, and now and then takes
// a shorter path than the best one; `--bot-pace slow` looks longer and now and then much longer (a
// plausible slower player); `--bot-pace fast` plays as quickly as the game takes input, for
// throughput. Each round's bot draws from its own generator, seeded from the run's seed, so its pace
// never changes the tiles the game draws.
//
//   BotDice dice(BotDice::SeedFor(round, 1));
//   const int think = dice.Between(pace.thinkMinFrames, pace.thinkMaxFrames);

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace tumbleton {

struct BotPace {
    int thinkMinFrames = 30;  // before a move, drawn evenly between the two
    int thinkMaxFrames = 90;
    int framesPerTile = 7;        // the finger moves from one tile to the next in this many ticks
    int maxPath = 7;              // the longest path looked for
    int shorterPathPercent = 20;  // how often a shorter path than the best is taken
    int readResultFrames = 90;    // looking at the result before OK
    int menuStepFrames = 36;      // between two taps in the menu
    int longLookPercent = 0;      // how often a look takes longLookFrames instead
    int longLookFrames = 0;

    static BotPace Person() { return {}; }
    static BotPace Fast() { return {12, 12, 1, 12, 0, 10, 4}; }
    // A slower person: looks of 0.75 to 1.75 s and, one move in twenty, a look of 3.5 s; a slower finger.
    static BotPace Slow() { return {45, 105, 8, 7, 25, 120, 48, 5, 210}; }
    // "person", "slow" or "fast"; nothing for another word.
    static std::optional<BotPace> Named(std::string_view name);
};

class BotDice final {
public:
    explicit BotDice(uint64_t seed) : random_(seed) {}
    // The bot's seed for one purpose of one round: different per round and purpose, the same every run.
    static uint64_t SeedFor(uint64_t runSeed, uint64_t round, uint64_t purpose);
    // low <= n <= high.
    int Between(int low, int high);
    // True `percent` times in a hundred.
    bool Percent(int percent);

private:
    std::mt19937_64 random_;
};

}  // namespace tumbleton
