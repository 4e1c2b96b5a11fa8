#pragma once
// TopBarStatus: the status bar along the top of a screen: level, progress toward the next level (as a
// percentage and a filling bar), gold and gems. It keeps nothing of its own beyond the values last
// shown: every frame it reads the profile and writes every label again, so a purchase or any other
// change shows on the next frame without anyone telling the bar. A figure whose value changed since the
// frame before pops and shows the change rising beside it (BalancePop).
//
// Optional labels that the scene leaves unset are skipped; expProgress must be set.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace tumbleton {

class BalancePop;

class TopBarStatus final : public engine::Component {
public:
    static inline engine::Slot<TopBarStatus> instance;

    engine::Ref<engine::Label> expPercent;  // "50%"
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> gold;
    engine::Ref<engine::Label> gem;
    int goldAmount = 0;  // last shown
    int gemAmount = 0;
    int levelAmount = 0;
    engine::Ref<engine::Image> expProgress;  // required: its fill shows the progress
    // The figures' change animations; each may be unset.
    engine::Ref<BalancePop> goldPop;
    engine::Ref<BalancePop> gemPop;
    engine::Ref<BalancePop> levelPop;

    void Update() override;  // DetectStatusChange

    // Pops the figures that changed since last shown, then RefreshStatus.
    void DetectStatusChange();
    void RefreshStatus();
    // Experience toward the next level in whole percent, truncated.
    int CalPercentExp() const;
    // A balance as the bar shows it: plain digits up to 99999, then shortened so that it fits before
    // the next icon whatever its size (123K, 1.2M, 2.1B), rounded down.
    static std::string Figure(int value);
    void FillMountExp();

private:
    bool shown_ = false;  // nothing pops on the first refresh
};

}  // namespace tumbleton
