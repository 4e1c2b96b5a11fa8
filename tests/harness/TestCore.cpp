/*
 * Wraps a test in two process resets and gives it ways to load scenes and advance frames.
 * Construction points the engine at the data folder before the first reset; destruction reports
 * failures, then resets while that folder still exists, since members are destroyed after the
 * destructor's body. Log printing and scoped environment variables stand apart from the fixture.
 */
#include "harness/TestCore.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "harness/RunWideState.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/WriteBatch.h"

namespace tumbleton {

namespace harness {

// The folder member is declared before options_, so it reads dataDir before the options are moved
// from.
TestCore::TestCore(Options options) : folder(options.dataDir), options_(std::move(options)) {
    ResetProcess();
}

TestCore::~TestCore() {
    if (::testing::Test::HasFailure()) PrintLogTail();
    // An open batch keeps every store's writes in memory: whatever the test checked on disk was not it.
    if (engine::WriteBatch::IsOpen()) ADD_FAILURE() << "a WriteBatch is still open at the end of the test";
    // Comes last because it clears the log printed above.
    RunWideState::Reset(options_.seed, options_.hour);
}

void TestCore::ResetProcess() {
    RunWideState::Reset(options_.seed, options_.hour);
}

engine::Scene& TestCore::LoadScene(std::string name, std::function<void(engine::Scene&)> build) {
    // The name is copied here because the next call moves it away.
    engine::Engine::RegisterScene(name, std::move(build));
    engine::Engine::LoadScene(std::move(name));
    return *engine::Engine::ActiveScene();
}

void TestCore::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick();
}

::testing::AssertionResult TestCore::StepUntil(const std::function<bool()>& done, int maxFrames,
                                               std::string_view what) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return ::testing::AssertionSuccess();
        engine::Engine::Tick();
    }
    // One more look after the last tick: with maxFrames 3 there are up to four checks and three
    // ticks.
    if (done()) return ::testing::AssertionSuccess();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", maxFrames / 60.0);
    return ::testing::AssertionFailure()
           << what << ": not within " << maxFrames << " frames (" << seconds << " s of game time)";
}

void PrintLogTail(size_t count) {
    const auto lines = engine::Log::Lines();
    if (lines.empty()) return;
    // The comparison keeps the unsigned subtraction from wrapping: 100 lines with a count of 40
    // start at 60, 5 lines start at 0.
    const size_t from = lines.size() > count ? lines.size() - count : 0;
    std::cout << "The log's last " << lines.size() - from << " of " << lines.size() << " lines:\n";
    for (size_t i = from; i < lines.size(); ++i) std::cout << "  | " << lines[i] << '\n';
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // Copied before the change below, which may invalidate getenv's pointer; old_ stays empty only
    // if the variable was unset.
    if (const char* before = std::getenv(name_.c_str())) old_ = before;
    if (value)
        ::setenv(name_.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
    if (old_)
        ::setenv(name_.c_str(), old_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

}  // namespace harness

}  // namespace tumbleton
