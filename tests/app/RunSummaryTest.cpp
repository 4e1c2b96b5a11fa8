#include <gtest/gtest.h>

#include "RunSummary.h"

namespace {

TEST(RunSummary, FieldsKeepTheirFirstPlaceAndTextsAreEscaped) {
    RunSummary summary;
    summary.Set("frames", int64_t{3});
    summary.Set("scene", "Game\"Play\\\n");
    summary.Set("seed", UINT64_MAX);
    summary.Set("headless", true);
    summary.Set("frames", int64_t{600});  // a later value replaces the first in its place
    EXPECT_EQ(summary.ToJson(),
              R"({"frames":600,"scene":"Game\"Play\\\n","seed":18446744073709551615,"headless":true})");
    EXPECT_EQ(RunSummary{}.ToJson(), "{}");
}

}  // namespace
