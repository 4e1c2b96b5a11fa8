#pragma once
// Purse: how the shop takes a price from the player's gold or gems. The profile checks nothing, so the
// shop checks here, before it spends: a purchase never leaves a balance below zero.

#include <string>

namespace tumbleton {

enum class Coin { Gold, Gem };

namespace Purse {

// Takes `price` from the balance when the balance covers it and says so; otherwise writes `shortLine`
// to the log, tells the player how much is missing ("Not enough gold: you need 12 more") and takes
// nothing. A price of 0 or less is no price: the thing (`what`, for the log line)
// is not sold, so it is neither given away nor paid for with the player's own balance raised.
bool SpendPrice(Coin coin, int price, const char* shortLine, const std::string& what);

}  // namespace Purse

}  // namespace tumbleton
