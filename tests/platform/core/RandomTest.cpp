// A scoped generator: its draws follow its own seed, and the shared sequence goes on afterwards exactly
// as if the scope had never been.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"

namespace {

using engine::Random;

std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000000));
    return out;
}

TEST(RandomScoped, DrawsFollowTheScopesSeedAndTheSharedSequenceGoesOnUntouched) {
    Random::Seed(77);
    Draws(3);
    const std::vector<int> expected = Draws(5);  // the shared sequence from its fourth draw on

    Random::Seed(77);
    Draws(3);
    std::vector<int> inside, again;
    {
        const Random::Scoped scope(12345);
        inside = Draws(4);
    }
    EXPECT_EQ(Draws(5), expected) << "the shared sequence takes up where it was";
    EXPECT_EQ(Random::SeedValue(), 77u);
    {
        const Random::Scoped scope(12345);
        again = Draws(4);
    }
    EXPECT_EQ(again, inside) << "the same seed, the same draws";
    {
        const Random::Scoped scope(54321);
        EXPECT_NE(Draws(4), inside);
    }
}

}  // namespace
