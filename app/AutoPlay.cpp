/*
 * Runs the game with a bot in the player's place and gathers what it did. Arm stores the settings
 * in AutoPlayer's static fields, then registers a scene hook that adds the bots and two systems
 * that watch for hung rounds and close adverts. The run ends through a quit request, made either
 * when the bot reports its rounds done or when the watch finds a hang. Finished, Hang and Report
 * then read the results, which stay in place until the next Arm.
 */
#include "AutoPlay.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "RunSummary.h"
#include "menus/AdvertControls.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "scenes/bot/AutoPlayer.h"
#include "scenes/bot/MenuBot.h"
#include "scenes/bot/PauseMaker.h"
#include "scenes/bot/RoundWatch.h"

namespace tumbleton {

namespace {

// Arm and Disarm register under this one key, so Disarm's empty hook stands in for the one that
// adds bots.
constexpr const char* HookKey = "autoplay";
bool armed = false;
bool finished = false;
bool randomPauses = false;
std::string hang;
RoundWatch watch;

// While an advert covers the game, the bot looks at it for a second and closes it as a player does:
// a tap on its close button.
void CloseAdverts(engine::Scene& shown) {
    // Counts ticks in a row with this scene as the cover; it restarts when the cover goes, so each
    // advert gets its full wait.
    static int looked = 0;
    if (!armed || engine::Engine::Cover() != &shown) {
        looked = 0;
        return;
    }
    if (++looked < 60) return;
    // Reset before the button is looked up: if there is none yet, or the tap does not close the
    // advert, the next try comes 60 ticks later.
    looked = 0;
    auto* close = engine::FindControl<engine::Button>(shown, AdvertControls::CLOSE_ADVERT);
    if (!close) return;
    const engine::Vector2 at = close->CanvasCenter();
    engine::Input::QueuePointerDown(at);
    engine::Input::QueuePointerUp(at);
    engine::Log::Debug("AutoPlayer: closes the advert");
}

// Once a tick while armed: a hung round ends the run.
void Watch(engine::Scene&) {
    // Stops after the first verdict, so a hang is logged once and its text is not overwritten by a
    // later step.
    if (!armed || finished || !hang.empty()) return;
    hang = watch.Step();
    if (hang.empty()) return;
    engine::Log::Error("AutoPlayer: " + hang);
    engine::Device::RequestQuit();
}

}  // namespace

// Must run before the first scene is loaded, since the bots are added by the scene-loaded hook.
// Results of an earlier run in the same process are cleared here, not in Disarm.
void AutoPlay::Arm(int rounds, bool withPauses, BotPace pace, BotInput input, BotShop shop, bool daily,
                   bool lastTrip) {
    AutoPlayer::input = input;
    AutoPlayer::shop = shop;
    AutoPlayer::daily = daily;
    AutoPlayer::lastTrip = lastTrip;
    AutoPlayer::stats = {};
    AutoPlayer::roundsWanted = rounds;
    AutoPlayer::randomPauses = withPauses;
    AutoPlayer::pace = pace;
    AutoPlayer::viaMenu = true;
    PauseMaker::pausedIn = {};
    // A copy of its own for Report, because Disarm resets the one in AutoPlayer.
    randomPauses = withPauses;
    finished = false;
    hang.clear();
    watch = RoundWatch{};
    armed = true;
    AutoPlayer::onFinished = [] {
        finished = true;
        engine::Device::RequestQuit();
    };
    // Each load of these scenes gets a new bot component, so whatever must last across rounds,
    // such as the stats and the rounds wanted, is kept in static fields.
    engine::Engine::AddSceneLoadedHook(HookKey, [](engine::Scene& scene) {
        if (scene.name() == Scenes::GAME_PLAY) scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
        if (scene.name() == Scenes::MAIN_MENU) scene.CreateObject("MenuBot").AddComponent<MenuBot>();
    });
    engine::Engine::AddSystem(engine::Engine::Phase::AfterRoutines, "autoplay-watch", Watch);
    engine::Engine::AddSystem(engine::Engine::Phase::AfterRoutines, "autoplay-adverts", CloseAdverts);
}

// Puts the bot's settings back to their defaults but keeps finished, hang and the stats. The two
// systems are not removed here; they do nothing once armed is false.
void AutoPlay::Disarm() {
    engine::Engine::AddSceneLoadedHook(HookKey, [](engine::Scene&) {});
    AutoPlayer::onFinished = nullptr;
    AutoPlayer::randomPauses = false;
    AutoPlayer::viaMenu = false;
    AutoPlayer::pace = BotPace::Person();
    AutoPlayer::input = BotInput::Pointer;
    AutoPlayer::shop = BotShop::Cheapest;
    AutoPlayer::daily = false;
    AutoPlayer::lastTrip = false;
    armed = false;
}

// Stays false after a hang or an early quit, which is how the caller tells a completed run from
// one that merely stopped.
bool AutoPlay::Finished() {
    return finished;
}

const std::string& AutoPlay::Hang() {
    return hang;
}

void AutoPlay::Report(RunSummary& summary) {
    const AutoPlayStats& s = AutoPlayer::stats;
    summary.Set("rounds", static_cast<int64_t>(s.roundsPlayed));
    summary.Set("paths", static_cast<int64_t>(s.paths));
    summary.Set("taps", static_cast<int64_t>(s.taps));
    summary.Set("bestScore", static_cast<int64_t>(s.bestScore));
    summary.Set("totalScore", static_cast<int64_t>(s.totalScore));
    // Each purchase (the bot's own record, as its paths and taps: a replay has no bot to keep it) with the
    // round it followed (0: before the first), what it was and what it cost.
    std::vector<RunSummary> purchases;
    for (const BotPurchase& p : s.purchases) {
        RunSummary o;
        o.Set("afterRound", static_cast<int64_t>(p.afterRound));
        o.Set("kind", p.kind);
        o.Set("id", static_cast<int64_t>(p.id));
        o.Set("name", p.name);
        o.Set("gold", static_cast<int64_t>(p.gold));
        o.Set("gems", static_cast<int64_t>(p.gems));
        purchases.push_back(o);
    }
    summary.Set("purchases", purchases);
    summary.Set("scores", s.scores);
    // Without random pauses the pausesByPhase key is left out altogether, rather than written with
    // zeros.
    if (!randomPauses) return;
    // The pauses begun in each phase, by the phase's name.
    static constexpr std::array<std::pair<RoundPhase, const char*>, PausablePhases> Keys{{
        {RoundPhase::Countdown, "countdown"},
        {RoundPhase::Play, "play"},
        {RoundPhase::Clear, "clear"},
        {RoundPhase::Chain, "chain"},
        {RoundPhase::Item, "item"},
        {RoundPhase::TimeOver, "timeOverChain"},
        {RoundPhase::GameOver, "endAnimation"},
    }};
    RunSummary pauses;
    // The counts are indexed by the phase's own value, so the order of Keys affects only the order
    // in which they are set.
    for (const auto& [phase, key] : Keys)
        pauses.Set(key, static_cast<int64_t>(PauseMaker::pausedIn[static_cast<size_t>(phase)]));
    summary.Set("pausesByPhase", pauses);
}

}  // namespace tumbleton
