#pragma once
// Fixture for the round's unit tests: the game harness on the test core (fresh data folder and profile,
// pinned hour, seed, engine systems) with a scene built by hand from just the round components a test
// needs, stepped frame by frame (60 per game second).
//
//   RoundScene& round = BuildRound();
//   round.manager->SetGameState(GameState::PLAYING);
//   Step(60);

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "harness/GameHarness.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/LocalClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "round/BonusText.h"
#include "round/ComboManager.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"
#include "sound/SoundManager.h"
#include "sound/SoundManagerFactory.h"

namespace tumbleton {

// The round components of a hand-built scene; each is made only when the test asks for it.
struct RoundScene {
    engine::Scene* scene = nullptr;
    GameManager* manager = nullptr;
    ScoreCalculator* score = nullptr;
    ComboManager* combo = nullptr;
    BonusText* bonus = nullptr;
    LoadTime* clock = nullptr;
    engine::Image* timeBar = nullptr;
    HUDController* hud = nullptr;
    engine::SceneObject* itemPopup = nullptr;
};

// The clip a sound manager's table plays for a cue; nullptr when the table has no row for it.
template <class Entry, class Cue>
const engine::AudioClip* ClipOf(const std::vector<Entry>& table, Cue cue) {
    for (const Entry& entry : table)
        if (entry.name == cue) return entry.sound.get();
    return nullptr;
}

// Whether the manager's voice source holds this voice and is playing it.
inline bool VoicePlaying(STARTOVER voice) {
    const SoundManager& sound = *SoundManager::instance;
    return sound.startOver->isPlaying() && sound.startOver->clip.get() == ClipOf(sound.startOvers, voice);
}

class RoundTest : public ::testing::Test {
protected:
    void SetUp() override { game.emplace(harness::Options{.seed = 7, .hour = 10}); }
    void TearDown() override { game.reset(); }

    // Builds and loads a scene: the state machine always, then `extra` for what the test adds itself.
    // Some panels act only in a scene of a given name, which `sceneName` stands in for.
    RoundScene& BuildRound(float timePlay = 60, std::function<void(engine::Scene&)> extra = {},
                           const std::string& sceneName = "RoundUnit") {
        engine::Engine::RegisterScene(sceneName, [this, timePlay, extra](engine::Scene& scene) {
            round = RoundScene{};
            round.scene = &scene;
            round.manager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
            round.score = &scene.CreateObject("ScoreCalculator").AddComponent<ScoreCalculator>();
            auto& comboObject = scene.CreateObject("ComboManager");
            round.combo = &comboObject.AddComponent<ComboManager>();
            auto& message = scene.CreateObject(GamePlayControls::BONUS_TEXT);
            round.bonus = &message.AddComponent<BonusText>();
            round.bonus->content = message.AddComponent<engine::Label>();
            round.combo->bonusText = *round.bonus;
            message.SetActive(false);

            auto& hudObject = scene.CreateObject(GamePlayControls::HUD);
            round.hud = &hudObject.AddComponent<HUDController>();
            round.hud->score =
                scene.CreateObject(GamePlayControls::SCORE, &hudObject).AddComponent<engine::Label>();
            round.hud->avatar =
                scene.CreateObject(GamePlayControls::AVATAR, &hudObject).AddComponent<engine::Image>();
            round.itemPopup = &scene.CreateObject(GamePlayControls::ITEM_POPUP, &hudObject);
            round.hud->itemPopup = *round.itemPopup;
            round.hud->item = scene.CreateObject("Item", round.itemPopup).AddComponent<engine::Image>();
            round.hud->itemDescription =
                scene.CreateObject("Description", round.itemPopup).AddComponent<engine::Label>();

            auto& seconds = scene.CreateObject(GamePlayControls::SECONDS, &hudObject);
            round.clock = &seconds.AddComponent<LoadTime>();
            round.clock->timePlay = timePlay;
            round.clock->timeText = seconds.AddComponent<engine::Label>();
            round.timeBar =
                &scene.CreateObject(GamePlayControls::TIME_BAR, &hudObject).AddComponent<engine::Image>();
            round.clock->load = *round.timeBar;
            if (extra) extra(scene);
        });
        game->Boot(sceneName);
        return round;
    }

    // A scene part that adds the real sound manager, with effects switched on.
    static void WithSound(engine::Scene& scene) {
        Attributes::SetEffect(Attributes::IS_ON);
        CreateSoundManager(scene);
    }

    static void Step(int frames = 1) { harness::TestCore::Step(frames); }

    RoundScene round;
    std::optional<harness::GameHarness> game;
};

}  // namespace tumbleton
