#include "shop/Purse.h"

#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "profile/Attributes.h"
#include "social/Toast.h"

namespace tumbleton {

namespace Purse {

bool SpendPrice(Coin coin, int price, const char* shortLine, const std::string& what) {
    if (price <= 0) {
        engine::Log::Debug(what + " has no price and is not sold");
        return false;
    }
    const int balance = coin == Coin::Gold ? Attributes::GetGold() : Attributes::GetGem();
    if (price > balance) {
        engine::Log::Debug(shortLine);
        // The player is told too, or a tap on a price they cannot pay would seem to do nothing.
        Toast::Show(std::string(coin == Coin::Gold ? "Not enough gold" : "Not enough gems") + ": you need " +
                    std::to_string(static_cast<int64_t>(price) - balance) + " more");
        return false;
    }
    if (coin == Coin::Gold)
        Attributes::AddGold(-price);
    else
        Attributes::AddGem(-price);
    return true;
}

}  // namespace Purse

}  // namespace tumbleton
