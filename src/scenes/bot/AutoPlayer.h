#pragma once
// AutoPlayer: a bot that plays rounds through the real input path, as a finger would. While the round
// is PLAYING and the board is still, it looks at the board for a while (its pace's think time), picks
// the longest path it can find up to its pace's length, now and then a shorter one, or taps an animal;
// then it presses on the first tile, drags through the others at its pace's speed and lifts. When a
// round reaches RESULT it reads the result for a moment and taps its OK buttons, which lead back to the
// main menu (`viaMenu`, where the MenuBot shops and presses Play), or, without the menu, starts the next
// round at once, until its round budget is spent; then it asks the app to quit. With `randomPauses` it
// also pauses the round and continues it at random moments (PauseMaker), lifting its finger when the
// pause panel opens. Without them it still answers a pause that came from elsewhere (the window lost its
// focus, someone pressed the back key in it): it lifts its finger and taps Continue once the window is
// back, as a player would.
//
// With `input` Keys (`--bot-input keys`) it plays the same paths through the keys instead (BotKeys): the
// board cursor, Confirm to start and to let go, Confirm on the pause panel and on the result's popups.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "scenes/bot/BotKeys.h"
#include "scenes/bot/BotPace.h"
#include "scenes/bot/BotShop.h"
#include "scenes/bot/PauseMaker.h"

namespace tumbleton {

class Block;

// What the menu bot bought in the trip after a round: an avatar, an item or a decoration, and the gold
// and gems its balances fell by (the proof the purchase went through).
struct BotPurchase {
    int afterRound = 0;
    std::string kind;  // "avatar", "item" or "decoration"
    int id = 0;        // the avatar's or item's id; 0 for a decoration
    std::string name;
    int gold = 0;
    int gems = 0;
};

struct AutoPlayStats {
    int roundsPlayed = 0;
    int paths = 0;
    int taps = 0;
    long long totalScore = 0;
    int bestScore = 0;
    std::vector<int> scores;
    std::vector<BotPurchase> purchases;
};

class AutoPlayer final : public engine::Component {
public:
    static constexpr int MaxPathLength = 12;  // the longest path any pace looks for

    // Shared over scene loads: the budget, the pace and what has been played so far.
    static inline int roundsWanted = 1;
    static inline bool randomPauses = false;
    static inline BotPace pace = BotPace::Person();
    static inline BotInput input = BotInput::Pointer;
    static inline BotShop shop = BotShop::Cheapest;
    static inline bool daily = false;  // the rounds start with the menu's Daily farm instead of Play
    // Whether the bot also shops after its last round, before the run ends (a player who goes through the
    // shop before closing the game), so a run that continues another's profile misses no trip.
    static inline bool lastTrip = false;
    // Whether a round's result leads back to the main menu through its OK buttons (the app's bot) rather
    // than straight into the next round (the tests' rounds).
    static inline bool viaMenu = false;
    static inline AutoPlayStats stats;
    // Called when the last round has reached its result (and, via the menu, once back in the menu).
    static inline std::function<void()> onFinished;

    void Start() override;
    void Update() override;

    // The cells of the longest path the bot can find on the current board (row, column pairs) of at most
    // `maxPath` tiles, or the first animal when tapping one is better and `fireAnimals`. Public for tests
    // and benchmarks.
    static std::vector<engine::Vector2> FindPath(bool fireAnimals = true, int maxPath = MaxPathLength);

private:
    void Feed();
    void Plan();
    // The path for the next move (the best one, now and then a shorter stretch of it), counted.
    std::vector<engine::Vector2> ChoosePath();
    void AtResult();
    int Think();
    static engine::Vector2 CanvasOfCell(engine::Vector2 cell);

    // False while the round is paused or the pause maker holds the bot; lifts the finger for a pause.
    bool PausesAllowPlay();
    // Without random pauses: while the round is paused, true, and Continue is tapped once the window has
    // its focus and a moment has passed.
    bool AnswersPause();
    void LiftForPause();

    std::vector<engine::Vector2> plan_;  // (row, col) of each step
    BotKeys keys_;
    bool lastMoveWasTap_ = false;
    std::optional<PauseMaker> pauses_;
    std::optional<BotDice> dice_;
    size_t step_ = 0;    // the tile the finger is heading for
    int stepFrame_ = 0;  // ticks of the way there so far
    int wait_ = 0;
    bool roundCounted_ = false;
    int resultFrames_ = 0;  // ticks since the result showed
    int oksTapped_ = 0;
    int pausedFor_ = 0;  // ticks the bot has looked at the pause panel with the window's focus
};

}  // namespace tumbleton
