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
    if (gold) gold->SetText(std::to_string(goldAmount));
    if (gem) gem->SetText(std::to_string(gemAmount));
    if (expPercent) expPercent->SetText(std::to_string(CalPercentExp()) + "%");
    FillMountExp();
}

int TopBarStatus::CalPercentExp() const {
    // In 64 bits: experience near the int top times 100 would overflow.
    return static_cast<int>(static_cast<long long>(Attributes::GetCurrentExp()) * 100 /
                            Attributes::TotalExpToLevelUp());
}

void TopBarStatus::FillMountExp() {
    assert(expProgress && "TopBarStatus: expProgress is required");
    if (!expProgress) return;
    expProgress->fillAmount =
        static_cast<float>(Attributes::GetCurrentExp()) / static_cast<float>(Attributes::TotalExpToLevelUp());
}

}  // namespace tumbleton
