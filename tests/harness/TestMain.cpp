// The main of every test program: GoogleTest (and GoogleMock) with the process reset around each test,
// so a test passes alone, in the suite and under --gtest_shuffle alike; a failing test's output ends
// with the last lines of the game's log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/RunWideState.h"
#include "harness/TestCore.h"

using namespace tumbleton;

namespace {

class FreshProcessPerTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { harness::RunWideState::Reset(); }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        // A TestCore prints and clears the log when it ends; this catches tests that had none.
        if (test.result() && test.result()->Failed()) harness::PrintLogTail();
        harness::RunWideState::Reset();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessPerTest);
    return RUN_ALL_TESTS();
}
