#pragma once
// One power-up item of the catalogue. Plain authored data, shared read-only by the screens.

#include <string>

namespace tumbleton {

class Item final {
public:
    int id = 0;
    std::string name;         // empty when not authored
    std::string description;  // shown in the shop and in the round's item panel
    int gem = 0;              // price in gems
    std::string sprite;       // the picture: an emoji drawn from the art atlas
    std::string power;        // what it does in a round: an id of the effects' power table ("none": nothing)
};

}  // namespace tumbleton
