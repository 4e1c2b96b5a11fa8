#pragma once
// BotShop: how the bot spends between rounds. Cheapest (the default) buys the cheapest avatar and item
// it can afford; a collector buys what it has never played, in price order, saving up for the next one,
// and once the collection is complete spends its gold on the farm's decorations, cheapest first; a saver
// saves for the priciest thing it has never played, and then for the priciest decoration.

#include <optional>
#include <string_view>

namespace tumbleton {

enum class BotShop { Cheapest, Collector, Saver };

// "cheapest", "collector" or "saver"; nothing for another word.
std::optional<BotShop> BotShopNamed(std::string_view name);

}  // namespace tumbleton
