/*
 * Follows the round in play once a tick and turns each finished one into a JSON record. Arm clears
 * the shared Watch and registers Step, which calls Begin when a new GameManager appears, adds up
 * ticks and time without a move, and calls Settle at the result. The settled round then waits in
 * `last` until the next Begin, or Report at the end of the run, has WriteLast bring its balances
 * up to date and add it to the list.
 */
#include "RoundLog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "RunSummary.h"
#include "board/Block.h"
#include "board/BoardManager.h"
#include "daily/DailyFarm.h"
#include "farm/Farm.h"
#include "goals/Goals.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "profile/Attributes.h"
#include "profile/Avatar.h"
#include "profile/Item.h"
#include "round/GameManager.h"
#include "round/ScoreCalculator.h"
#include "scenes/bot/AutoPlayer.h"
#include "social/AdsAdapter.h"

namespace tumbleton {

namespace {

constexpr const char* SystemKey = "round-log";
// Rows and columns of the board, so BoardAtRest looks at 49 squares.
constexpr int Side = 7;

struct Watch {
    bool armed = false;
    uint64_t seed = 0;
    int count = 0;                        // rounds that reached their result
    std::optional<RoundLog::Round> last;  // the last of them
    bool lastWritten = true;              // its record is in perRound (its menu trip is over)
    JsonList perRound, adverts, scores;
    engine::Ref<GameManager> round;  // the round being watched
    bool settled = false;            // its result is in
    int levelAtStart = 0;
    long frames = 0;
    int highScoreBefore = 0;
    int goalsBefore = 0;
    double stretch = 0;     // the current stretch of play without a move
    int advertsBefore = 0;  // adverts shown in the run up to the last result
    RoundLog::Round current;
};

Watch& W() {
    static Watch w;
    return w;
}

// One empty square or one moving block is enough to say no, and so is having no board; Step then
// counts no time for that tick.
bool BoardAtRest() {
    const BoardManager* board = BoardManager::instance.Get();
    if (!board) return false;
    for (int r = 0; r < Side; ++r)
        for (int c = 0; c < Side; ++c) {
            const Block* block = board->GetBlock(r, c);
            if (!block || block->isMoving) return false;
        }
    return true;
}

// A move: an animal to tap or three tiles a finger can join. The search hands back its longest walk even
// when that is one plain tile, which is no move.
bool BoardHasAMove() {
    // A result of two tiles is no move either. The board is used below without a check, so call
    // this only once BoardAtRest has said yes, as Step does.
    const auto move = AutoPlayer::FindPath(true, 3);
    if (move.size() >= 3) return true;
    if (move.size() != 1) return false;
    // The point's x goes in as the row and its y as the column.
    const Block* tile =
        BoardManager::instance->GetBlock(static_cast<int>(move[0].x), static_cast<int>(move[0].y));
    return tile && Block::IsSpecialBlock(*tile);
}

std::string RoundJson(const RoundLog::Round& r, uint64_t seed);

// The last round's record, with the balances once the trip after it is over (the next round begins or
// the run ends).
void WriteLast() {
    Watch& w = W();
    // The flag keeps a record from being added twice when Begin or Report comes again with no new
    // result in between.
    if (!w.last || w.lastWritten) return;
    w.last->goldAfter = Attributes::GetGold();
    w.last->gemsAfter = Attributes::GetGem();
    w.last->decorationsAfter = Farm::Bought();
    w.perRound.Add(RoundJson(*w.last, w.seed));
    w.lastWritten = true;
}

void Begin(GameManager& round) {
    Watch& w = W();
    // Done first, while the balances are still those the menu trip left and before the new round
    // can change them.
    WriteLast();
    w.round = round;
    w.settled = false;
    w.levelAtStart = Attributes::GetCurrentLevel();
    w.frames = 0;
    w.stretch = 0;
    // A round that was left before its result is dropped here without a record.
    w.current = {};
    // The best score is read before play, so Settle compares with the old best even if this round
    // has raised it by then.
    w.highScoreBefore = Attributes::GetHighScore();
    w.goalsBefore = Goals::Finished();
}

void Settle(const GameManager& round) {
    Watch& w = W();
    // Step runs on while the result shows; this keeps it from settling the same round again.
    w.settled = true;
    RoundLog::Round& r = w.current;
    r.tally = RoundTally::Current();
    r.score = ScoreCalculator::instance ? ScoreCalculator::instance->GetScore() : 0;
    const GameManager::Rewards rewards = round.CalRewards(r.score);
    r.gold = rewards.gold;
    r.exp = rewards.exp;
    r.levelsGained = Attributes::GetCurrentLevel() - w.levelAtStart;
    r.frames = w.frames;
    // With 5 adverts shown by the last result and 7 by now, this round gets 2. The mark moves on
    // at once, so adverts after this result count for the next round. Begin leaves the mark alone
    // for that reason.
    r.advertsShown = AdsAdapter::ShownCount() - w.advertsBefore;
    w.advertsBefore = AdsAdapter::ShownCount();
    // Balances as of the result, for a caller of Last; WriteLast replaces them later.
    r.goldAfter = Attributes::GetGold();
    r.gemsAfter = Attributes::GetGem();
    r.decorationsAfter = Farm::Bought();
    r.avatar = round.selectedAvatar ? round.selectedAvatar->id : 0;
    r.item = round.selectedItem ? round.selectedItem->id : 0;
    // Equalling the old best is not a high score.
    r.highScore = r.score > w.highScoreBefore;
    r.dailyBest = DailyFarm::Playing() && DailyFarm::LastSettled() && DailyFarm::LastSettled()->newDayBest;
    r.goalsFinished = Goals::Finished() - w.goalsBefore;
    r.tried = Farm::TriedCount();
    w.last = r;
    w.lastWritten = false;
    ++w.count;
    w.scores.Add(static_cast<int64_t>(r.score));
    w.adverts.Add(static_cast<int64_t>(r.advertsShown));
}

void Step(engine::Scene&) {
    Watch& w = W();
    if (!w.armed) return;
    GameManager* round = GameManager::instance.Get();
    if (!round) return;
    // A different manager means a new round. The check comes before the one for `settled`, or a
    // new round would never begin after the first result.
    if (round != w.round.Get()) Begin(*round);
    if (w.settled) return;
    ++w.frames;
    if (round->gameState == GameState::RESULT) {
        Settle(*round);
        return;
    }
    // A tick with the board in motion neither adds to the stretch nor ends it. Half a second
    // without a move, some falling tiles and another quarter second make one stretch of 0.75; only
    // a board at rest with a move sets it back to 0.
    if (round->gameState != GameState::PLAYING || !BoardAtRest()) return;
    if (BoardHasAMove()) {
        w.stretch = 0;
        return;
    }
    w.stretch += engine::Time::deltaTime;
    w.current.secondsWithoutAMove += engine::Time::deltaTime;
    w.current.longestWithoutAMove = std::max(w.current.longestWithoutAMove, w.stretch);
}

std::vector<int> ByKind(const KindCounts& counts, std::initializer_list<BlockType> kinds) {
    std::vector<int> out;
    for (BlockType kind : kinds) out.push_back(counts.Of(kind));
    return out;
}

std::string RoundJson(const RoundLog::Round& r, uint64_t seed) {
    const RoundTally& t = r.tally;
    RunSummary o;
    o.Set("seed", seed);
    // The casts choose an overload: a plain int converts equally well to int64_t, uint64_t, double
    // and bool, and the call would not compile.
    o.Set("score", static_cast<int64_t>(r.score));
    o.Set("clearCount", static_cast<int64_t>(t.clears.size()));
    o.Set("paths", static_cast<int64_t>(t.paths));
    o.Set("taps", static_cast<int64_t>(t.taps));
    o.Set("longestPath", static_cast<int64_t>(t.longestPath));
    // Specials made: Sun, Bunny, Puppy, Bird (paths of 5, 6, 7, 8+); animals fired: Bird, Bunny, Puppy.
    o.Set("specialsMade",
          ByKind(t.specialsMade, {BlockType::Sun, BlockType::Bunny, BlockType::Puppy, BlockType::Bird}));
    o.Set("animalsFired", ByKind(t.animalsFired, {BlockType::Bird, BlockType::Bunny, BlockType::Puppy}));
    o.Set("itemsFired", static_cast<int64_t>(t.itemsFired));
    o.Set("rebuilds", static_cast<int64_t>(t.rebuilds));
    o.Set("secondsWithoutAMove", r.secondsWithoutAMove);
    o.Set("longestWithoutAMove", r.longestWithoutAMove);
    o.Set("bestMultiplier", static_cast<int64_t>(t.bestMultiplier));
    o.Set("secondsAdded", static_cast<int64_t>(t.secondsAdded));
    o.Set("gold", static_cast<int64_t>(r.gold));
    o.Set("exp", static_cast<int64_t>(r.exp));
    o.Set("levelsGained", static_cast<int64_t>(r.levelsGained));
    o.Set("goldAfterShopping", static_cast<int64_t>(r.goldAfter));
    o.Set("gemsAfterShopping", static_cast<int64_t>(r.gemsAfter));
    o.Set("frames", static_cast<int64_t>(r.frames));
    o.Set("advertsShown", static_cast<int64_t>(r.advertsShown));
    o.Set("avatar", static_cast<int64_t>(r.avatar));
    o.Set("item", static_cast<int64_t>(r.item));
    o.Set("highScore", r.highScore);
    o.Set("dailyBest", r.dailyBest);
    o.Set("goalsFinished", static_cast<int64_t>(r.goalsFinished));
    o.Set("collectionPlayed", static_cast<int64_t>(r.tried));
    o.Set("decorationsAfterShopping", static_cast<int64_t>(r.decorationsAfter));
    std::vector<RunSummary> clears;
    // Each clear becomes an object of its own, in the order the tally holds them; a round without
    // clears gets an empty list.
    for (const ClearRecord& clear : t.clears) {
        RunSummary c;
        c.Set("tiles", static_cast<int64_t>(clear.tiles));
        std::vector<std::string> kinds;
        for (BlockType kind : clear.kinds) kinds.emplace_back(ToString(kind));
        c.Set("kinds", kinds);
        c.Set("multiplier", static_cast<int64_t>(clear.multiplier));
        c.Set("points", static_cast<int64_t>(clear.points));
        clears.push_back(std::move(c));
    }
    o.Set("clears", clears);
    return o.ToJson();
}

}  // namespace

// Throws away the lists and the last round of the run before, so a summary that points to them
// must be written by now.
void RoundLog::Arm(uint64_t seed) {
    W() = Watch{};
    W().armed = true;
    W().seed = seed;
    // Adverts shown before the run are not charged to its first round.
    W().advertsBefore = AdsAdapter::ShownCount();
    engine::Engine::AddSystem(engine::Engine::Phase::AfterRoutines, SystemKey, Step);
}

// Step stays registered and returns at once. The results can still be read until the next Arm.
void RoundLog::Disarm() {
    W().armed = false;
}

int RoundLog::Count() {
    return W().count;
}

// Points into the shared Watch: the next result overwrites the round, and Arm takes it away.
const RoundLog::Round* RoundLog::Last() {
    return W().last ? &*W().last : nullptr;
}

const JsonList& RoundLog::Scores() {
    return W().scores;
}

void RoundLog::Report(RunSummary& summary) {
    // Without this the final round would be missing from the list, as no further Begin comes to
    // add it.
    WriteLast();  // the last round's trip is over when the run ends
    summary.Set("advertsShown", W().adverts);
    summary.Set("perRound", W().perRound);
}

}  // namespace tumbleton
