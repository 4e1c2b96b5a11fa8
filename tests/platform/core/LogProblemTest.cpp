/*
 * Checks how Log reports lasting problems, each known by a key: a line in the problem sink, an
 * error entry in the log and, if a text is given, a message for the screen. The fixture points the
 * problem sink at a temporary file, and the tests compare everything written there. Log's state is
 * shared between tests, so it is cleared before and after each one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace {

using engine::Log;

// The problem sink as a temporary file, read back as text.
class LogProblemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        sink = std::tmpfile();
        ASSERT_NE(sink, nullptr);
        Log::SetProblemSink(sink);
    }
    void TearDown() override {
        // Log must let go of the file before it is closed, both as problem sink and as the log's
        // own sink, which one test sets to the same file.
        Log::SetProblemSink(stderr);
        Log::SetSink(nullptr);
        Log::Clear();
        std::fclose(sink);
    }
    // Returns everything written since SetUp, not just what is new, and leaves the position at the
    // end so that later lines are appended.
    std::string Said() {
        std::fflush(sink);
        std::rewind(sink);
        std::string text;
        for (int c; (c = std::fgetc(sink)) != EOF;) text += static_cast<char>(c);
        return text;
    }
    std::FILE* sink = nullptr;
};

TEST_F(LogProblemTest, AProblemIsSaidOnceUntilItIsSolvedAndThenAgainWhenItReturns) {
    Log::Problem("save", "progress is not being saved", "Progress is not saved");
    Log::Problem("save", "progress is not being saved", "Progress is not saved");
    EXPECT_EQ(Said(), "tumbleton: progress is not being saved\n");
    EXPECT_EQ(Log::Count("error: progress is not being saved"), 1);
    ASSERT_EQ(Log::ProblemsOnScreen().size(), 1u);
    EXPECT_EQ(Log::ProblemsOnScreen()[0], "Progress is not saved");

    Log::Solved("save");
    EXPECT_TRUE(Log::ProblemsOnScreen().empty());
    // Without a screen text the line is still written again, since solving the problem made its
    // key new.
    Log::Problem("save", "progress is not being saved");
    EXPECT_EQ(Said(), "tumbleton: progress is not being saved\ntumbleton: progress is not being saved\n");
}

TEST_F(LogProblemTest, ProblemsAreKeptApartByKeyAndOnlyThoseWithATextAreShown) {
    Log::Problem("sound", "no sound device: playing silently");
    Log::Problem("save", "progress is not being saved", "Progress is not saved");
    EXPECT_EQ(Said(),
              "tumbleton: no sound device: playing silently\ntumbleton: progress is not being saved\n");
    EXPECT_EQ(Log::ProblemsOnScreen(), std::vector<std::string>{"Progress is not saved"});
    Log::Solved("sound");
    EXPECT_EQ(Log::ProblemsOnScreen().size(), 1u) << "solving one problem leaves the other";
}

TEST_F(LogProblemTest, WithTheLogOnTheSameStreamTheLineIsNotDoubled) {
    Log::SetSink(sink);
    Log::Problem("sound", "no sound device: playing silently");
    EXPECT_EQ(Said(), "error: no sound device: playing silently\n");
}

}  // namespace
