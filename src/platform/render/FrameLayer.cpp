/*
 * Choose compares two frames' running hashes and the kept layer to pick a plan, and After turns
 * the drawn plan into the Kept passed in next time.
 */
#include "platform/render/FrameLayer.h"

#include <algorithm>

namespace engine {

FrameLayer::Plan FrameLayer::Choose(const std::vector<uint64_t>& now, const std::vector<uint64_t>& before,
                                    const Kept& kept) {
    const auto differ = std::mismatch(now.begin(), now.end(), before.begin(), before.end());
    const auto still = static_cast<size_t>(differ.first - now.begin());
    // The hashes are running ones, so a match at the layer's last command vouches for all those
    // before it.
    const bool keptHolds = kept.valid && kept.commands > 0 && kept.commands <= now.size() &&
                           now[kept.commands - 1] == kept.print;
    // With 20 commands kept, 35 still ones reuse the layer and 36 rebuild it.
    if (keptHolds && still < kept.commands + Grow) return {Mode::Use, kept.commands};
    if (still >= MinCommands) return {Mode::Build, still};
    return {};
}

FrameLayer::Kept FrameLayer::After(const Plan& plan, const std::vector<uint64_t>& now, const Kept& kept) {
    switch (plan.mode) {
        case Mode::Build:
            return {plan.commands, now[plan.commands - 1], true};
        case Mode::Use:
            return kept;
        case Mode::None:
            break;
    }
    return {};
}

}  // namespace engine
