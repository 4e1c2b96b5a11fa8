// A list of a long run's --json written as it grows: what it prints is the list built whole, whether its
// text stayed in memory, moved to the temporary file, or could not.

#include <gtest/gtest.h>

#include <string>

#include "JsonList.h"
#include "harness/TestCore.h"

using namespace tumbleton;

namespace {

// Element i: an object long enough that a few thousand of them pass the spill size several times.
std::string Element(int i) {
    // The fixed parts make 84 characters and the number adds its digits, so 20 elements come to
    // about 1.7 kB and 3000 to about 263 kB. Shortening the text could keep the larger cases from
    // spilling.
    return R"({"round":)" + std::to_string(i) + R"(,"kinds":["Apple","Sun"],"text":")" +
           std::string(40, 'x') + "\"}";
}

std::string Whole(int count) {
    std::string list = "[";
    // The comma goes before each element but the first, so a count of 0 gives "[]".
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + Element(i);
    return list + ']';
}

struct Case {
    const char* what;
    int count;
    // Whether the text is expected to have left memory by the time count elements are in.
    bool spills;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class JsonListSizes : public ::testing::TestWithParam<Case> {};

TEST_P(JsonListSizes, PrintsWhatTheListBuiltWholeWould) {
    const Case c = GetParam();
    JsonList list;
    for (int i = 0; i < c.count; ++i) list.Add(Element(i));
    EXPECT_EQ(list.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(list.spilled(), c.spills);
    EXPECT_EQ(list.ToJson(), Whole(c.count));
    EXPECT_EQ(list.ToJson(), Whole(c.count)) << "printing twice prints the same";
    // Added only after two printings, so a ToJson that used up the text or upset where the next
    // element goes would show.
    list.Add(Element(c.count));
    EXPECT_EQ(list.ToJson(), Whole(c.count + 1)) << "it grows on after being printed";
}

INSTANTIATE_TEST_SUITE_P(JsonList, JsonListSizes,
                         ::testing::Values(Case{"empty", 0, false}, Case{"one", 1, false},
                                           Case{"a short run", 20, false},
                                           Case{"past the spill size", 3000, true},
                                           Case{"many times past it", 12000, true}),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             // The description doubles as the test's name, where spaces are not
                             // allowed: "a short run" becomes "a_short_run".
                             std::string name = c.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(JsonList, NumbersAreElementsToo) {
    JsonList list;
    // The loop variable's type makes Add receive a 64-bit integer, though the listed values are
    // plain ints.
    for (int64_t n : {0, -3, 416100}) list.Add(n);
    EXPECT_EQ(list.ToJson(), "[0,-3,416100]");
}

TEST(JsonList, WithoutATemporaryFolderItAllStaysInMemory) {
    harness::TestCore core;
    // Set before the first Add, so the folder is already missing when the list looks for one. The
    // suite above expects 3000 elements to spill, so staying in memory here comes from the folder
    // and not from a short list.
    harness::ScopedEnv tmp("TMPDIR", (core.dataDir() / "no-such-folder").string());
    JsonList list;
    for (int i = 0; i < 3000; ++i) list.Add(Element(i));
    EXPECT_FALSE(list.spilled());
    EXPECT_EQ(list.ToJson(), Whole(3000));
}

TEST(JsonList, AMovedListKeepsItsText) {
    JsonList list;
    // Enough elements to have spilled, so the moves have to carry the temporary file's part along
    // with the text in memory.
    for (int i = 0; i < 3000; ++i) list.Add(Element(i));
    JsonList moved = std::move(list);
    EXPECT_EQ(moved.ToJson(), Whole(3000));
    // Moves back into the list that was emptied by the first move, which must then take element
    // 3000 as its 3001st.
    list = std::move(moved);
    list.Add(Element(3000));
    EXPECT_EQ(list.ToJson(), Whole(3001));
}

}  // namespace
