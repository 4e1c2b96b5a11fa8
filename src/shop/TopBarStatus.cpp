/*
 * Compares the profile's figures with the ones last drawn, plays a change animation for each
 * difference, then redraws. The amounts stored by one refresh are the baseline of the next
 * comparison, so the comparison has to run before the refresh overwrites them. Large balances are
 * shortened on their way to the labels.
 */
#include "shop/TopBarStatus.h"

#include <cassert>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "shop/BalancePop.h"

namespace tumbleton {

namespace {

void Pop(const engine::Ref<BalancePop>& pop, int change) {
    if (pop && change != 0) pop->Play(change);
}

}  // namespace

void TopBarStatus::Update() {
    DetectStatusChange();
}

void TopBarStatus::DetectStatusChange() {
    // Before the first refresh the stored amounts are still 0, and the whole balance would pop as
    // a gain.
    if (shown_) {
        Pop(goldPop, Attributes::GetGold() - goldAmount);
        Pop(gemPop, Attributes::GetGem() - gemAmount);
        Pop(levelPop, Attributes::GetCurrentLevel() - levelAmount);
    }
    shown_ = true;
    RefreshStatus();
}

void TopBarStatus::RefreshStatus() {
    goldAmount = Attributes::GetGold();
    gemAmount = Attributes::GetGem();
    levelAmount = Attributes::GetCurrentLevel();
    if (level) level->SetText(std::to_string(levelAmount));
    if (gold) gold->SetText(Figure(goldAmount));
    if (gem) gem->SetText(Figure(gemAmount));
    if (expPercent) expPercent->SetText(std::to_string(CalPercentExp()) + "%");
    FillMountExp();
}

std::string TopBarStatus::Figure(int value) {
    const long long n = value;
    // Negated in 64 bits, because the lowest int has no positive counterpart in 32.
    const long long size = n < 0 ? -n : n;
    const std::string sign = n < 0 ? "-" : "";
    if (size < 100000) return std::to_string(n);
    // Shortened, rounded down so the bar never shows more than there is: 123K, 1.2M, 12.3M, 123M, 2.1B.
    struct Step {
        long long unit;
        const char* suffix;
    };
    static constexpr Step steps[] = {{1000000000LL, "B"}, {1000000LL, "M"}, {1000LL, "K"}};
    // Largest unit first: 1250000 is below B and stops at M, with whole 1 and tenth 250000 * 10 /
    // 1000000 = 2, giving 1.2M.
    for (const Step& step : steps) {
        if (size < step.unit) continue;
        const long long whole = size / step.unit;
        if (whole >= 100 || step.unit == 1000) return sign + std::to_string(whole) + step.suffix;
        const long long tenth = size % step.unit * 10 / step.unit;
        return sign + std::to_string(whole) + "." + std::to_string(tenth) + step.suffix;
    }
    return std::to_string(n);
}

int TopBarStatus::CalPercentExp() const {
    // In 64 bits: experience near the int top times 100 would overflow.
    return static_cast<int>(static_cast<long long>(Attributes::GetCurrentExp()) * 100 /
                            Attributes::TotalExpToLevelUp());
}

void TopBarStatus::FillMountExp() {
    assert(expProgress && "TopBarStatus: expProgress is required");
    if (!expProgress) return;
    // Divided as floats, since an integer division would leave the bar at 0 until the level is
    // full.
    expProgress->fillAmount =
        static_cast<float>(Attributes::GetCurrentExp()) / static_cast<float>(Attributes::TotalExpToLevelUp());
}

}  // namespace tumbleton
