#include <gtest/gtest.h>

#include "JsonList.h"
#include "RunSummary.h"

using namespace tumbleton;

namespace {

TEST(RunSummary, FieldsKeepTheirFirstPlaceAndTextsAreEscaped) {
    RunSummary summary;
    summary.Set("frames", int64_t{3});
    summary.Set("scene", "Game\"Play\\\n");
    // The largest unsigned 64-bit value must come out with all its digits, which a signed or
    // floating-point step on the way would spoil.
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
    // An empty list still writes its key, as "none":[].
    round.Set("none", std::vector<RunSummary>{});
    RunSummary run;
    run.Set("round", round);
    EXPECT_EQ(
        run.ToJson(),
        R"({"round":{"clears":[{"tiles":3,"kinds":["Apple","S\"un"]},{"tiles":3,"kinds":["Apple","S\"un"]}],)"
        R"("none":[]}})");
}

// A long run's rounds are handed over as a list written as it grew, in their place among the fields, and
// print as the same list built whole would: past the size at which the list moves to its file too.
TEST(RunSummary, AListWrittenAsItGrewPrintsAsTheListBuiltWhole) {
    for (const int rounds : {0, 2, 2000}) {
        std::vector<RunSummary> whole;
        JsonList streamed;
        for (int i = 0; i < rounds; ++i) {
            RunSummary round;
            round.Set("score", int64_t{100} * i);
            round.Set("secondsWithoutAMove", 0.25 * i);
            round.Set("kinds", std::vector<std::string>{"Apple", "Carrot", "Purpleonion"});
            whole.push_back(round);
            streamed.Add(round.ToJson());
        }
        RunSummary built, written;
        for (RunSummary* summary : {&built, &written}) {
            summary->Set("frames", int64_t{5399});
            summary->Set("perRound", int64_t{0});  // its place is kept when the list replaces it
            summary->Set("gold", int64_t{51});
        }
        built.Set("perRound", whole);
        written.Set("perRound", streamed);
        EXPECT_EQ(written.ToJson(), built.ToJson()) << rounds << " rounds";
        EXPECT_EQ(streamed.spilled(), rounds == 2000);
    }
}

}  // namespace
