/*
 * Checks how a frame's unchanged leading commands are chosen for a kept layer, using plain lists
 * of running hashes and no drawing. Choose compares this frame's hashes with the last frame's and
 * with the layer already held, and plans to build, use or skip one. After turns that plan into the
 * layer held next, which each case checks too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/FrameLayer.h"

namespace {

using namespace engine;

// Running hashes of a frame of `n` commands whose commands from `changedFrom` on differ by `salt`.
std::vector<uint64_t> Frame(size_t n, size_t changedFrom = SIZE_MAX, uint64_t salt = 0) {
    // Frame(4, 2, 5) gives 0, 1, 1007, 1008. Two frames with the same changedFrom and different
    // salts therefore agree exactly up to that command and differ from there on.
    std::vector<uint64_t> prints;
    for (size_t i = 0; i < n; ++i) prints.push_back(i >= changedFrom ? 1000 + i + salt : i);
    return prints;
}

TEST(FrameLayerTest, TheStillBottomIsKeptUsedAndMadeAgainWhenItChangesOrGrows) {
    using M = FrameLayer::Mode;
    const FrameLayer::Kept none;
    const FrameLayer::Kept bottom40{40, 39, true};  // holds commands 0..39, print 39 after the last
    struct Case {
        const char* what;
        std::vector<uint64_t> now, before;
        FrameLayer::Kept kept;
        M mode;
        size_t commands;
    };
    // In the fifth case the frames agree on 20 commands, and print 39 no longer stands at index
    // 39, so the layer of 40 is stale and one of 20 is built.
    const Case cases[] = {
        {"the top changed: keep the 40 still below it", Frame(60, 40, 1), Frame(60, 40, 2), none, M::Build,
         40},
        {"kept and still standing", Frame(60, 40, 3), Frame(60, 40, 4), bottom40, M::Use, 40},
        {"kept, and a little more stood still", Frame(60, 50, 3), Frame(60, 40, 4), bottom40, M::Use, 40},
        {"kept, and much more stood still", Frame(60, 58, 3), Frame(60, 58, 4), bottom40, M::Build, 58},
        {"the kept bottom itself changed", Frame(60, 20, 5), Frame(60, 20, 6), bottom40, M::Build, 20},
        {"a change near the start: draw it all", Frame(60, 3, 7), Frame(60, 3, 8), bottom40, M::None, 0},
        {"fewer commands than the layer holds", Frame(30), Frame(30), bottom40, M::Build, 30},
        {"no frame before", Frame(60), {}, none, M::None, 0},
    };
    for (const Case& c : cases) {
        const FrameLayer::Plan plan = FrameLayer::Choose(c.now, c.before, c.kept);
        EXPECT_EQ(plan.mode, c.mode) << c.what;
        EXPECT_EQ(plan.commands, c.commands) << c.what;
        const FrameLayer::Kept after = FrameLayer::After(plan, c.now, c.kept);
        // A plan of None leaves no valid layer, even when a good one was passed in.
        EXPECT_EQ(after.valid, c.mode != M::None) << c.what;
        if (after.valid) {
            // The print is the running hash after the layer's last command, hence the index one
            // below the count; a later frame must show the same value there for the layer to
            // stand.
            EXPECT_EQ(after.print, c.now[after.commands - 1]) << c.what;
        }
    }
}

}  // namespace
