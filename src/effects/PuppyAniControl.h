#pragma once
// PuppyAniControl: the counter on a puppy tile's animation object (its first child). The animation calls
// Count() from its events; the second event ends the puppy's effect.

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"

namespace tumbleton {

class SpecialBlockEffect;

class PuppyAniControl final : public engine::Component {
public:
    int32_t count = 0;                           // animation events received
    std::shared_ptr<SpecialBlockEffect> effect;  // the chain told on the last event
    int32_t max = 1;                             // the event after this many ends the effect

    // Binds Count to the animation's events.
    void Awake() override;
    // Arms the counter for `chain`.
    void StartEffect(std::shared_ptr<SpecialBlockEffect> chain);
    // One animation event; the one that takes the count past `max` tells the chain, once.
    void Count();
};

}  // namespace tumbleton
