#pragma once
// Fixture for persistence tests: a fresh, empty data folder and no loaded state, so every test starts as
// a fresh install. Restart() forgets what is in memory, as a relaunch of the app would.

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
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

    std::optional<TestDataFolder> folder;
};
