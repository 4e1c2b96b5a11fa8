/*
 * Builds the short label for a bonus from the first field in a fixed order that is at least 1.
 */
#include "profile/Bonus.h"

namespace tumbleton {

namespace {

std::string Format(int number, const char* mark, const char* unit) {
    return "+" + std::to_string(number) + mark + unit;
}

}  // namespace

std::string Bonus::ToString() const {
    // With exp 20 and gold 30 this gives "+20%exp" and the gold is not mentioned.
    if (exp >= 1) return Format(exp, "%", "exp");
    if (gold >= 1) return Format(gold, "%", "Gold");
    if (time >= 1) return Format(time, "", "s");
    return "+0%";
}

}  // namespace tumbleton
