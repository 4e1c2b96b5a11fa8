/*
 * Wraps a table of texts with RoundArt::WrapWords, each at its own line length, and compares the
 * line breaks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round/RoundArt.h"

using namespace tumbleton;

namespace {

TEST(RoundArtTest, DescriptionsAreWrappedAtBlanks) {
    struct Case {
        std::string text;
        size_t length;
        std::string wrapped;
    };
    // The first line stops at 19 characters, since a blank and "a" would make 21 against 20. A
    // length of 0 leaves the text unbroken.
    const std::vector<Case> cases{
        {"Two tomato paths in a row mow a 3 x 3 square.", 20,
         "Two tomato paths in\na row mow a 3 x 3\nsquare."},
        {"short", 20, "short"},
        {"an unbreakablewordthatislong here", 10, "an\nunbreakablewordthatislong\nhere"},
        {"  blanks   collapse  ", 40, "blanks collapse"},
        {"kept as it is", 0, "kept as it is"},
        {"", 10, ""},
        // Characters, not bytes: each emoji counts once.
        {"🍎🍎🍎 🍎🍎", 6, "🍎🍎🍎 🍎🍎"},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundArt::WrapWords(c.text, c.length), c.wrapped) << c.text;
}

}  // namespace
