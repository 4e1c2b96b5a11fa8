#include "shop/Purse.h"

#include "platform/core/Log.h"
#include "profile/Attributes.h"

namespace Purse {

bool SpendPrice(Coin coin, int price, const char* shortLine, const std::string& what) {
    if (price <= 0) {
        engine::Log::Debug(what + " has no price and is not sold");
        return false;
    }
    const int balance = coin == Coin::Gold ? Attributes::GetGold() : Attributes::GetGem();
    if (price > balance) {
        engine::Log::Debug(shortLine);
        return false;
    }
    if (coin == Coin::Gold)
        Attributes::AddGold(-price);
    else
        Attributes::AddGem(-price);
    return true;
}

}  // namespace Purse
