/*
 * Keeps two tick counts for the current round, one since it began and one since its state or clock
 * last changed, and returns a description once either reaches its limit.
 */
#include "scenes/bot/RoundWatch.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"

namespace tumbleton {

std::string RoundWatch::Step() {
    GameManager* game = GameManager::instance.Get();
    // Losing the manager restarts the counts too, but only a new one adds a round.
    if (game != manager_.Get()) {
        manager_ = game;
        state_.reset();
        age_ = still_ = 0;
        if (game) ++rounds_;
    }
    const std::optional<GameState> state = game ? std::optional(game->gameState) : std::nullopt;
    const float clock = LoadTime::instance ? LoadTime::instance->timeOver : -1;
    // Any difference counts as movement, so a stopped clock is fine while the state still changes.
    if (state != state_ || clock != clock_) {
        state_ = state;
        clock_ = clock;
        still_ = 0;
    } else {
        ++still_;
    }
    ++age_;
    if (!game && still_ >= StallFrames) {
        const engine::Scene* scene = engine::Engine::ActiveScene();
        return "no round began in " + std::to_string(still_) + " frames (scene \"" +
               (scene ? scene->name() : std::string()) + "\")";
    }
    // With no manager the check above has already returned, so state_ holds a value for this call.
    if (still_ >= StallFrames) return Describe("has not moved for", still_);
    if (age_ >= RoundFrames) return Describe("has not reached its result in", age_);
    return "";
}

std::string RoundWatch::Describe(const char* what, long frames) const {
    // The cast drops the fraction: 12.9 prints as 12, and -1 means there was no LoadTime.
    const int seconds = static_cast<int>(clock_);
    return "round " + std::to_string(rounds_) + " " + what + " " + std::to_string(frames) +
           " frames: state " + ToString(*state_) + ", " + std::to_string(seconds) + " s left on the clock";
}

}  // namespace tumbleton
