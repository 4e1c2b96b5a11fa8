#pragma once
// Fixture for persistence tests: the test core's fresh, empty data folder and no loaded state, so every
// test starts as a fresh install. Restart() forgets what the profile and the stores hold in memory, as a
// relaunch of the app would.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/TestCore.h"
#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "profile/PersistentState.h"

namespace tumbleton {

class ProfileTest : public ::testing::Test {
protected:
    static void Restart() { ResetPersistentState(); }

    // The contents of the copies of a file that were moved aside, oldest first.
    std::vector<std::string> Aside(std::string_view name) const {
        std::vector<std::string> contents;
        for (const auto& copy : engine::AtomicFile::CopiesAside(folder->File(name)))
            contents.push_back(engine::AtomicFile::Read(copy).value_or("(unreadable)"));
        return contents;
    }

    harness::TestCore core;
    // The data folder in force: made after the core's, so a test can swap it for a fresh one mid-way
    // (folder.reset(); folder.emplace();).
    std::optional<harness::TempFolder> folder{std::in_place};
};

}  // namespace tumbleton
