/*
 * Counts animation events and passes the last one to the chain.
 */
#include "effects/PuppyAniControl.h"

#include "effects/SpecialBlockEffect.h"

namespace tumbleton {

void PuppyAniControl::Awake() {
    BindEvent("Count", [this] { Count(); });
}

void PuppyAniControl::StartEffect(std::shared_ptr<SpecialBlockEffect> chain) {
    count = 0;
    effect = std::move(chain);
}

void PuppyAniControl::Count() {
    ++count;
    // With max at 1, the first event stops here and the second goes on. Later events find the
    // chain moved out.
    if (count <= max || !effect) return;
    std::shared_ptr<SpecialBlockEffect> chain = std::move(effect);
    chain->OnPuppyEffectDestroyed();
}

}  // namespace tumbleton
