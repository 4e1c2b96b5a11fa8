/*
 * Looks up a pace by name and draws the bot's random choices from a seeded generator.
 */
#include "scenes/bot/BotPace.h"

namespace tumbleton {

std::optional<BotPace> BotPace::Named(std::string_view name) {
    if (name == "person") return Person();
    if (name == "fast") return Fast();
    if (name == "slow") return Slow();
    return std::nullopt;
}

uint64_t BotDice::SeedFor(uint64_t runSeed, uint64_t round, uint64_t purpose) {
    return runSeed ^ (round * 0x9e3779b97f4a7c15ULL) ^ (purpose * 0xc2b2ae3d27d4eb4fULL);
}

// Both ends are included; an empty or single-value range returns low without using up a draw.
int BotDice::Between(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool BotDice::Percent(int percent) {
    return percent > 0 && Between(1, 100) <= percent;
}

}  // namespace tumbleton
