#include <gtest/gtest.h>

#include <cstddef>

#include "platform/render/StillLayer.h"

namespace {

using namespace engine;

// Feeds `frames` frames of `total` commands whose first `still` stood still; the last plan.
StillLayer::Plan Feed(StillLayer& layer, int frames, size_t still, size_t total = 100) {
    StillLayer::Plan plan;
    for (int i = 0; i < frames; ++i) plan = layer.Next(still, total);
    return plan;
}

TEST(StillLayerTest, TheBottomThatStandsStillIsKeptMadeLowerWhenItChangesAndHigherWhenItGrows) {
    StillLayer layer;
    EXPECT_EQ(Feed(layer, 5, 40).commands, 0u) << "not before a few frames are known";
    EXPECT_EQ(Feed(layer, 40, 40).commands, 40u);
    // A change now and then below its top is drawn into the layer; the layer stays.
    StillLayer::Plan plan = layer.Next(10, 100);
    EXPECT_EQ(plan.commands, 40u);
    EXPECT_FALSE(plan.afresh);
    plan = Feed(layer, 20, 40);
    EXPECT_EQ(plan.commands, 40u);
    EXPECT_FALSE(plan.afresh);
    // Changes below it in most frames: made again lower.
    bool lowered = false;
    for (int i = 0; i < 60 && !lowered; ++i) lowered = layer.Next(20, 100).commands == 20;
    EXPECT_TRUE(lowered);
    // More still for a second: made again higher.
    EXPECT_EQ(Feed(layer, 70, 70).commands, 70u);
    // Too short a bottom is not kept; a frame of fewer commands than the layer holds remakes it.
    EXPECT_EQ(Feed(layer, 70, 5).commands, 0u);
    EXPECT_EQ(Feed(layer, 70, 50).commands, 50u);
    plan = layer.Next(30, 30);  // fewer commands than the layer holds
    EXPECT_EQ(plan.commands, 30u);
    EXPECT_TRUE(plan.afresh);
    layer.Reset();
    EXPECT_EQ(layer.Next(50, 100).commands, 0u);
}

}  // namespace
