#include "scenes/bot/PauseMaker.h"

#include "effects/ItemEffect.h"
#include "effects/ItemInterface.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiSystem.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"

namespace tumbleton {

namespace {
// How long into its phase a pause may come, by phase: the countdown lasts some 200 ticks, a clear's falls
// some 40, a chain or an item a few seconds, play most of the round.
constexpr std::array<int, PausablePhases> LatestTick{200, 3000, 40, 150, 150, 150, 80};
constexpr int LongestPause = 90;        // ticks the panel stays open
constexpr int SpareBackKeyOdds = 1200;  // a stray back key about every 20 s, which must do nothing
constexpr int FocusLossOdds = 900;      // a lost focus about every 15 s
constexpr int LongestFocusLoss = 30;    // ticks before the player is back in the window

bool ItemRunning() {
    const ItemInterface* item = ItemEffect::instance ? ItemEffect::instance->loadedItem() : nullptr;
    return item && item->gameObject().activeSelf();
}
}  // namespace

const char* ToString(RoundPhase phase) {
    switch (phase) {
        case RoundPhase::Countdown:
            return "countdown";
        case RoundPhase::Play:
            return "play";
        case RoundPhase::Clear:
            return "clear";
        case RoundPhase::Chain:
            return "chain";
        case RoundPhase::Item:
            return "item";
        case RoundPhase::TimeOver:
            return "time-over chain";
        case RoundPhase::GameOver:
            return "end animation";
        case RoundPhase::Result:
            return "result";
    }
    return "?";
}

RoundPhase CurrentPhase(bool lastMoveWasTap) {
    const GameManager* game = GameManager::instance.Get();
    const GameState state = game ? game->gameState : GameState::STARTGAMEPLAY;
    switch (state) {
        case GameState::STARTGAMEPLAY:
            return RoundPhase::Countdown;
        case GameState::GAMEOVER:
            return RoundPhase::GameOver;
        case GameState::RESULT:
            return RoundPhase::Result;
        case GameState::EFFECT:
            if (LoadTime::instance && LoadTime::instance->timeOver <= 0) return RoundPhase::TimeOver;
            if (ItemRunning()) return RoundPhase::Item;
            return lastMoveWasTap ? RoundPhase::Chain : RoundPhase::Clear;
        default:
            return RoundPhase::Play;
    }
}

PauseMaker::PauseMaker(uint64_t seed) : random_(seed) {
    target_ = static_cast<RoundPhase>(Draw(0, PausablePhases));
    delay_ = Draw(0, LatestTick[static_cast<size_t>(target_)]);
}

int PauseMaker::Draw(int low, int high) {
    return std::uniform_int_distribution<int>(low, high - 1)(random_);
}

bool PauseMaker::OneIn(int n) {
    return Draw(0, n) == 0;
}

bool PauseMaker::Step(bool lastMoveWasTap) {
    GameManager* game = GameManager::instance.Get();
    if (!game) return false;
    if (focusBackIn_ >= 0 && --focusBackIn_ < 0) engine::Input::QueueFocus(true);
    if (liftOnNextTick_) {
        liftOnNextTick_ = false;
        engine::Input::QueuePointerUp(engine::Input::mousePosition());
        return true;
    }
    if (game->IsPaused()) {
        if (!wasPaused_) {
            wasPaused_ = true;
            if (lastPhase_ != RoundPhase::Result) ++pausedIn[static_cast<size_t>(lastPhase_)];
            continueIn_ = Draw(1, LongestPause);
        }
        // Continue waits until the player is back in the window.
        if (engine::Input::hasFocus() && --continueIn_ <= 0) TapContinue();
        return true;
    }
    wasPaused_ = false;
    const RoundPhase phase = CurrentPhase(lastMoveWasTap);
    lastPhase_ = phase;
    if (phase == RoundPhase::Result) {
        // The back key on the result screen must do nothing; the bot stays a moment to let that show.
        if (resultFrames_ < 0) {
            resultFrames_ = ResultFrames;
            engine::Input::QueueKey(engine::Key::Escape);
        }
        return --resultFrames_ > 0;
    }
    if (!backPressed_ && phase == target_ && ++inTarget_ > delay_) {
        backPressed_ = true;
        engine::Input::QueueKey(engine::Key::Escape);
    } else if (backPressed_ && OneIn(SpareBackKeyOdds)) {
        engine::Input::QueueKey(engine::Key::Escape);
    }
    if (focusBackIn_ < 0 && OneIn(FocusLossOdds)) {
        engine::Input::QueueFocus(false);
        focusBackIn_ = Draw(1, LongestFocusLoss);
    }
    return false;
}

bool PauseMaker::KeepsAnimals() const {
    constexpr float LastSeconds = 15;
    return target_ == RoundPhase::TimeOver && LoadTime::instance &&
           LoadTime::instance->timeOver <= LastSeconds;
}

const engine::UiElement* ShownContinueButton() {
    const engine::Scene* scene = engine::Engine::ActiveScene();
    const auto* button =
        scene ? engine::FindControl<engine::UiElement>(*scene, GamePlayControls::CONTINUE) : nullptr;
    if (!button) engine::Log::Debug("AutoPlayer: paused with no Continue to tap");
    return button;
}

void PauseMaker::TapContinue() {
    const engine::UiElement* button = ShownContinueButton();
    if (!button) return;
    const engine::Vector2 at = button->CanvasCenter();
    engine::Input::QueuePointerDown(at);
    // A quick tap lifts within the same tick, a slower one on the next.
    if (OneIn(2))
        engine::Input::QueuePointerUp(at);
    else
        liftOnNextTick_ = true;
}

}  // namespace tumbleton
