#pragma once
// Fixture for persistence tests: a fresh, empty data folder and no loaded state, so every test starts as
// a fresh install. Restart() forgets what is in memory, as a relaunch of the app would.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/TestDataFolder.h"
#include "profile/PersistentState.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.emplace();
        ResetPersistentState();
        engine::Log::Clear();
    }
    void TearDown() override {
        ResetPersistentState();
        folder.reset();
    }

    static void Restart() { ResetPersistentState(); }

    // The contents of the copies of a file that were moved aside, oldest first.
    std::vector<std::string> Aside(std::string_view name) const {
        std::vector<std::string> contents;
        for (const auto& copy : engine::AtomicFile::CopiesAside(folder->File(name)))
            contents.push_back(engine::AtomicFile::Read(copy).value_or("(unreadable)"));
        return contents;
    }

    std::optional<TestDataFolder> folder;
};
