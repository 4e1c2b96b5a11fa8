#pragma once
// An avatar's advantage, for display only: the avatar's power itself is fixed in code by its id.

#include <string>

namespace tumbleton {

class Bonus final {
public:
    int exp = 0;   // extra experience, in percent
    int gold = 0;  // extra gold, in percent
    int time = 0;  // extra round time, in seconds
    int specicalBlock = 0;
    int startScore = 0;
    int exludeBlock = 0;

    // "+20%exp", "+30%Gold" or "+5s": the first of exp, gold, time that is 1 or more; else "+0%".
    std::string ToString() const;
};

}  // namespace tumbleton
