#include <gtest/gtest.h>

#include "RunSummary.h"

using namespace tumbleton;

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

TEST(RunSummary, ObjectsAndListsOfObjectsNest) {
    RunSummary clear;
    clear.Set("tiles", int64_t{3});
    clear.Set("kinds", std::vector<std::string>{"Apple", "S\"un"});
    RunSummary round;
    round.Set("clears", std::vector<RunSummary>{clear, clear});
    round.Set("none", std::vector<RunSummary>{});
    RunSummary run;
    run.Set("round", round);
    EXPECT_EQ(
        run.ToJson(),
        R"({"round":{"clears":[{"tiles":3,"kinds":["Apple","S\"un"]},{"tiles":3,"kinds":["Apple","S\"un"]}],)"
        R"("none":[]}})");
}

}  // namespace
