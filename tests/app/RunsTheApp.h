#pragma once
// Fixture for tests that run the executable's whole run in the test's process, one run after another:
// each run starts from the run-wide state a fresh process has, so nothing an earlier run left behind
// (the menu's greeting shown once per process, say) shifts the next one.
//
//   EXPECT_EQ(Run({"--headless", "--frames", "9"}), 0) << err.str();

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "App.h"
#include "harness/RunWideState.h"
#include "harness/TestCore.h"

namespace tumbleton {

class RunsTheApp : public ::testing::Test {
protected:
    int Run(std::vector<std::string> words) {
        harness::RunWideState::Reset();
        std::vector<char*> argv{const_cast<char*>("tumbleton")};
        for (auto& w : words) argv.push_back(w.data());
        out.str("");
        err.str("");
        return RunApp(static_cast<int>(argv.size()), argv.data(), out, err);
    }

    harness::TestCore core;
    const std::filesystem::path& dir = core.dataDir();
    std::ostringstream out, err;
};

}  // namespace tumbleton
