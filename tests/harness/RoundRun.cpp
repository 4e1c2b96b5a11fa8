/*
 * Plays one round with a bot and ends at the first broken rule or when the bot reports that it is
 * done. A scene hook puts the bot into the scene, and after each tick a watch looks for hangs
 * while a check compares the game's state with the board. The bot's settings and pause counts are
 * statics, so they are set before the scene boots and read out at the end.
 */
#include "harness/RoundRun.h"

#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "profile/Attributes.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"
#include "scenes/bot/AutoPlayer.h"
#include "scenes/bot/RoundWatch.h"

namespace tumbleton {

namespace harness {
namespace {

constexpr const char* HookKey = "round-run";

std::string At(long frame, const std::string& what) {
    return "frame " + std::to_string(frame) + ": " + what;
}

// What must hold on this tick; empty when it does.
std::string Check(const BoardDriver& board, bool& sawResult) {
    GameManager* game = GameManager::instance.Get();
    if (!game) return "the round's state machine is gone";
    if (game->gameState == GameState::PLAYING) {
        if (std::string off = board.Unsettled(); !off.empty()) return "PLAYING while " + off;
    }
    // sawResult is still false on the first RESULT tick, so this check and the next one apply from
    // the tick after it; from then on a change to another state is a fault.
    if (sawResult && game->gameState != GameState::RESULT)
        return std::string("left the result for ") + ToString(game->gameState);
    if (sawResult && engine::Engine::ActiveScene()->Find(GamePlayControls::PAUSE_PANEL))
        return "the pause panel opened over the result";
    sawResult = sawResult || game->gameState == GameState::RESULT;
    return "";
}

}  // namespace

RoundRunResult PlaySeededRound(uint64_t seed, int item) {
    // The hour follows the seed and stays within 0 to 23: seed 17 plays at 17, seed 30 at 6.
    GameHarness game({.seed = seed, .hour = static_cast<int>(seed % 24)});
    BoardDriver board(game);
    if (item >= 1 && item <= 4) {
        Attributes::PurchaseItem(item);
        Attributes::ActiveItem(item);
    }
    AutoPlayer::stats = {};
    AutoPlayer::roundsWanted = 1;
    AutoPlayer::randomPauses = true;
    PauseMaker::pausedIn = {};
    bool finished = false;
    // The callback holds a reference to a local, so it has to be cleared before this function
    // returns.
    AutoPlayer::onFinished = [&finished] { finished = true; };
    engine::Engine::AddSceneLoadedHook(HookKey, [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });

    RoundRunResult result;
    RoundWatch watch;
    bool sawResult = false;
    game.Boot("GamePlay");
    while (!finished && result.fault.empty()) {
        game.Step();
        ++result.frames;
        if (std::string hang = watch.Step(); !hang.empty()) result.fault = At(result.frames, hang);
        // Check runs even when the watch has just reported, which keeps sawResult current, but the
        // watch's message is the one kept.
        if (std::string wrong = Check(board, sawResult); !wrong.empty() && result.fault.empty())
            result.fault = At(result.frames, wrong);
    }
    result.reachedResult = sawResult;
    result.pausedIn = PauseMaker::pausedIn;
    result.score = ScoreCalculator::instance ? ScoreCalculator::instance->GetScore() : 0;

    engine::Engine::AddSceneLoadedHook(HookKey, [](engine::Scene&) {});
    AutoPlayer::onFinished = nullptr;
    AutoPlayer::randomPauses = false;
    return result;
}

}  // namespace harness

}  // namespace tumbleton
