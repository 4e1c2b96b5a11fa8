#pragma once
// RoundWatch: tells a round that has hung from one that is only long. The bot's rounds take as long as
// they take (a round's clock stands still while clears land and animals fire, so a busy round runs for
// many minutes of game time); what matters is that the round keeps moving. It moves while its state
// changes or its clock ticks. A round that shows neither for a minute of game time has hung, and so has
// one that has not reached its result after an hour of game time (a round going round in circles).
//
//   RoundWatch watch;
//   each tick:  if (std::string hang = watch.Step(); !hang.empty()) { report hang; stop; }

#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "round/GameState.h"

namespace tumbleton {

class GameManager;

class RoundWatch final {
public:
    static constexpr long StallFrames = 60L * 60;       // a minute of game time
    static constexpr long RoundFrames = 60L * 60 * 60;  // an hour of game time

    // One tick's look at the round of the loaded scene. Empty while all is well; once the round has hung,
    // what it hung in: its number, state, clock and how long.
    std::string Step();
    // Rounds seen so far (a new gameplay scene is a new round).
    int rounds() const { return rounds_; }

private:
    std::string Describe(const char* what, long frames) const;

    engine::Ref<GameManager> manager_;  // the round watched
    std::optional<GameState> state_;
    float clock_ = -1;
    long still_ = 0;  // ticks since the round last moved
    long age_ = 0;    // ticks since the round began
    int rounds_ = 0;
};

}  // namespace tumbleton
