#pragma once
// One avatar of the catalogue. Plain authored data, shared read-only by the screens.

#include <string>

#include "profile/Bonus.h"

namespace tumbleton {

class Avatar final {
public:
    int id = 0;               // what the profile stores
    std::string name;         // empty when not authored
    std::string description;  // shown in the shop
    int gold = 0;             // price in gold; 0 or less means the avatar is sold for gems
    int gem = 0;              // price in gems
    int timeeffect = 0;
    std::string sprite;  // the picture: an emoji drawn from the art atlas
    Bonus bonus;
};

}  // namespace tumbleton
