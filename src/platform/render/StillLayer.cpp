#include "platform/render/StillLayer.h"

#include <algorithm>

namespace engine {

StillLayer::Plan StillLayer::Next(size_t still, size_t total) {
    const size_t at = frames_ % Frames;
    stills_[at] = std::min(still, total);
    updated_[at] = commands_ > 0 && still < commands_;
    ++frames_;
    const size_t seen = std::min<uint64_t>(frames_, Frames);
    int updates = 0;
    for (size_t i = 0; i < seen; ++i) updates += updated_[i] ? 1 : 0;
    // The still commands that all but MaxUpdates of the frames kept (as many in a shorter look back):
    // fewer frames than that changed a layer of this many, each where it changed.
    std::array<size_t, Frames> sorted = stills_;
    const size_t rank = static_cast<size_t>(MaxUpdates) * seen / Frames;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank),
                     sorted.begin() + seen);
    const size_t lowest = sorted[rank];
    const bool rested = frames_ - madeAt_ >= Rest;
    const auto make = [&](size_t commands) {
        commands_ = commands >= MinCommands ? commands : 0;
        madeAt_ = frames_;
        updated_.fill(false);
        return Plan{commands_, commands_ > 0};
    };
    // The frame has fewer commands than the layer holds: at most those that stood still.
    if (commands_ > total) return make(std::min(lowest, still));
    if (commands_ == 0) {
        if (seen >= 10 && rested && lowest >= MinCommands) return make(lowest);
        return {};
    }
    if (rested && updates > MaxUpdates && lowest < commands_) return make(lowest);
    if (rested && seen == Frames && lowest >= commands_ + Grow) return make(lowest);
    return {commands_, false};
}

void StillLayer::Reset() {
    stills_.fill(0);
    updated_.fill(false);
    frames_ = 0;
    madeAt_ = 0;
    commands_ = 0;
}

}  // namespace engine
