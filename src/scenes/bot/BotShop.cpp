/*
 * Maps a shopping strategy's exact, case-sensitive name to its value, or to nothing when unknown.
 */
#include "scenes/bot/BotShop.h"

namespace tumbleton {

std::optional<BotShop> BotShopNamed(std::string_view name) {
    if (name == "cheapest") return BotShop::Cheapest;
    if (name == "collector") return BotShop::Collector;
    if (name == "saver") return BotShop::Saver;
    return std::nullopt;
}

}  // namespace tumbleton
