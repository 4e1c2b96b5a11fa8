#pragma once
// Fixture for the sound manager: a fresh profile in a temporary data folder, the headless audio device,
// and a scene "Sound" whose manager is made by the same factory the game's scene builders call. Music
// and effects start switched on unless a test says otherwise.

#include <gtest/gtest.h>

#include <string>

#include "harness/TestCore.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/LocalClock.h"
#include "profile/Attributes.h"
#include "profile/PersistentState.h"
#include "sound/SoundManager.h"
#include "sound/SoundManagerFactory.h"

namespace tumbleton {

class SoundSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::RegisterScene("Sound", [](engine::Scene& scene) { CreateSoundManager(scene); });
        engine::Engine::LoadScene("Sound");
        manager = SoundManager::instance.ref();
        Attributes::backgroundMusic = Attributes::IS_ON;
        Attributes::effect = Attributes::IS_ON;
    }

    static void Ticks(int n) { harness::TestCore::Step(n); }
    static int TicksFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    // The name of the clip a source holds ("" for none), e.g. "SFX_EAT_1".
    static std::string ClipOn(const engine::Ref<engine::AudioSource>& source) {
        return source && source->clip ? source->clip->name() : "";
    }
    static bool Playing(const engine::Ref<engine::AudioSource>& source) {
        return source && source->isPlaying();
    }

    static engine::Scene& CurrentScene() { return *engine::Engine::ActiveScene(); }
    static int ObjectsNamed(const std::string& name) {
        int count = 0;
        for (const auto& object : CurrentScene().objects())
            if (object->IsAlive() && object->name == name) ++count;
        return count;
    }

    harness::TestCore core;
    harness::TempFolder* const folder = &core.folder;
    engine::Ref<SoundManager> manager;
};

}  // namespace tumbleton
