// The power-up items in the real round: unlocked at 50 seconds left, counting the player's one-kind paths
// released through the pointer, firing over the board and clearing their area.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/BlockMaker.h"
#include "effects/Bottle.h"
#include "effects/CarController.h"
#include "effects/EffectsRound.h"
#include "effects/ItemEffect.h"
#include "effects/ItemInterface.h"
#include "effects/PuppyAniControl.h"
#include "effects/Scaresrow.h"
#include "effects/Scythe.h"
#include "effects/SpecialBlockEffect.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "round/LoadTime.h"

using namespace tumbleton;

namespace {

using harness::Cell;

// These ids are what StartRound equips. The four items with a power hold the ids 1 to 4, and the
// check `c.id <= Scarecrow` further down relies on that order.
constexpr int Car = 1, BottleItem = 2, ScytheItem = 3, Scarecrow = 4, NoPower = 5;

// Every item waits hidden and is shown only while it works.
bool AnyItemShown() {
    // A waiting item is inactive, so the search has to include inactive objects, and activeSelf
    // then tells a working item from a waiting one. A name not found in the scene counts as not
    // shown.
    for (const char* name : {GamePlayControls::CAR, GamePlayControls::BOTTLE, GamePlayControls::SCYTHE,
                             GamePlayControls::SCARESROW})
        if (auto* object = engine::Engine::ActiveScene()->FindIncludingInactive(name);
            object && object->activeSelf())
            return true;
    return false;
}

// What the board hands the item handler after a released one-kind path has landed.
void CountClear(BlockType kind) {
    // Execute takes no argument and gets the kind through this field, so the field must be set
    // first. No pointer path is played, so no tiles are spent and the board stays as the test laid
    // it until the item fires.
    ItemEffect::instance->type = kind;
    ItemEffect::instance->Execute();
}

// Tests can feed an item in two ways. ReleasePath with SettleWatchingItems plays real paths and
// shows whether the item fired, while CountClear reports a clear directly, so the area the item
// takes can be examined before it is cleared.
class Items : public EffectsRound {
protected:
    // Lays one row and leaves the others as they are.
    void LayRow(int row, const std::string& tiles) {
        // Rows are listed from the top down with row 0 last, so the wanted row comes first and
        // `row` filler rows go below it. For row 2 the list is the tiles, then two rows of dots,
        // which leave their cells alone.
        std::vector<std::string> rows{tiles};
        for (int i = 0; i < row; ++i) rows.push_back(".......");
        board.Lay(rows);
    }
    // A player's path along the start of row 0, laid with these letters first.
    void ReleasePath(const std::string& letters) {
        LayRow(0, letters + std::string(7 - letters.size(), '.'));
        std::vector<Cell> cells;
        for (int col = 0; col < static_cast<int>(letters.size()); ++col) cells.push_back({0, col});
        Drag(cells);
    }
    // Settles the round and tells whether an item showed itself meanwhile.
    bool SettleWatchingItems() {
        bool shown = false;
        game.Step();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method returns a bool.
        EXPECT_TRUE(game.StepUntil(
            [&] {
                // The flag has to latch, since an item is hidden again once the round is back in
                // PLAYING. Looking at the items before the state means the frame that ends the
                // wait is sampled too.
                shown = shown || AnyItemShown();
                return InState(GameState::PLAYING);
            },
            60 * 30, "the round was back in PLAYING"))
            << "it is in " << ToString(State());
        return shown;
    }
    // The tiles an item took for its clear, held across frames.
    static std::vector<engine::Ref<Block>> TakenForClear() { return Board().GetPath(); }
};

// ---------------------------------------------------------------------------------------------------------
// Counting, through released paths

struct CountCase {
    const char* name;
    int item;
    std::vector<std::string> paths;  // released one after another along row 0
    int firesAfter;                  // index of the path after which the item fires; -1 for never
};

class ItemCounting : public Items, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ItemCounting, FiresAfterItsRunOfCountedPaths) {
    const CountCase& c = GetParam();
    StartRound(13, c.item);
    // Paths count only once the item has unlocked, so the clock is run down before the first one.
    RunClockTo(50);
    for (size_t i = 0; i < c.paths.size(); ++i) {
        ReleasePath(c.paths[i]);
        const bool fired = SettleWatchingItems();
        // Checked after every path, so an item that fires too early or once too often fails as
        // well. An expected index of -1 equals no path, which demands that nothing fires at all.
        EXPECT_EQ(fired, static_cast<int>(i) == c.firesAfter)
            << "after path " << i << " (" << c.paths[i] << ")";
    }
}

// With WWW, TTT, WWW the tomato path resets the car's count, so the last path is again the first
// of two. With WWW, WSW, WWW the mixed path leaves the count at one and the last path makes two.
// The scarecrow needs three one-kind paths, so WWW, WSW, TTT stops at two. The names become part
// of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemCounting,
    ::testing::Values(CountCase{"CarAfterTwoStrawberryPaths", Car, {"WWW", "WWW"}, 1},
                      CountCase{"CarNotAfterStrawberryTomatoStrawberry", Car, {"WWW", "TTT", "WWW"}, -1},
                      CountCase{"CarSunPathNeitherCountsNorResets", Car, {"WWW", "WSW", "WWW"}, 2},
                      CountCase{"CarSunPathDoesNotCount", Car, {"WSW", "WWW"}, -1},
                      CountCase{"BottleAfterTwoOnionPaths", BottleItem, {"OOO", "OOO"}, 1},
                      CountCase{"ScytheAfterTwoTomatoPaths", ScytheItem, {"TTT", "TTT"}, 1},
                      CountCase{"ScytheNotAfterTomatoAppleTomato", ScytheItem, {"TTT", "AAA", "TTT"}, -1},
                      CountCase{"ScarecrowEveryThirdPathOfAnyKind", Scarecrow, {"WWW", "TTT", "AAA"}, 2},
                      CountCase{"ScarecrowMixedPathDoesNotCount", Scarecrow, {"WWW", "WSW", "TTT"}, -1},
                      CountCase{"DefaultItemHasNoPower", NoPower, {"WWW", "WWW", "WWW"}, -1}),
    [](const ::testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

TEST_F(Items, PathsBeforeFiftySecondsLeftDoNotCount) {
    StartRound(13, Car);
    ReleasePath("WWW");
    EXPECT_FALSE(SettleWatchingItems());
    ReleasePath("WWW");
    EXPECT_FALSE(SettleWatchingItems());
    // Proves that both paths were released before the unlock; otherwise their not firing would say
    // nothing about the time limit.
    ASSERT_GT(LoadTime::instance->timeOver, 50);
    EXPECT_EQ(ItemEffect::instance->loadedItem(), nullptr);

    RunClockTo(50);
    EXPECT_EQ(ItemEffect::instance->loadedItem(), CarController::instance.Get());
    // The first path after the unlock must not fire: had the two earlier ones been counted, the
    // threshold of two would already be reached.
    ReleasePath("WWW");
    EXPECT_FALSE(SettleWatchingItems());
    ReleasePath("WWW");
    EXPECT_TRUE(SettleWatchingItems());
}

// Each item's record in items.json names its power; the round loads that power's component. An id the
// catalogue lacks (a hand-edited save) has none.
TEST_F(Items, EachItemLoadsThePowerItsRecordNames) {
    const struct {
        int id;
        // A function rather than a pointer, because the table is built before any round is open
        // and each instance must be read from the round just started.
        std::function<ItemInterface*()> power;
    } cases[] = {{Car, [] { return CarController::instance.Get(); }},
                 {BottleItem, [] { return Bottle::instance.Get(); }},
                 {ScytheItem, [] { return Scythe::instance.Get(); }},
                 {Scarecrow, [] { return Scaresrow::instance.Get(); }},
                 {NoPower, [] { return nullptr; }},
                 {42, [] { return nullptr; }}};
    for (const auto& c : cases) {
        StartRound(13, c.id);
        RunClockTo(50);
        EXPECT_EQ(ItemEffect::instance->loadedItem(), c.power()) << "item " << c.id;
        // Without this check a missing component would pass the comparison above, with null on
        // both sides.
        if (c.id <= Scarecrow) {
            EXPECT_NE(c.power(), nullptr) << "item " << c.id << ": the round has its component";
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// What each item clears

TEST_F(Items, TheCarClearsItsRowAndNeverTheTopRow) {
    StartRound(13, Car);
    RunClockTo(50);
    auto& car = *CarController::instance;
    std::set<int> rows;
    // The row is drawn at random, so one firing proves little. If the top row were as likely as
    // the others, 30 firings would miss it only about once in a hundred runs.
    for (int firing = 0; firing < 30; ++firing) {
        CountClear(BlockType::Strawberry);
        CountClear(BlockType::Strawberry);
        ASSERT_TRUE(car.isRunning);
        EXPECT_TRUE(InState(GameState::EFFECT));
        EXPECT_EQ(car.currentTime, 2) << "the count stays at its threshold until the clear";
        rows.insert(car.row());
        // Taken before Settle, while the tiles are still on the board, and held as references so
        // they can be looked up after the clear.
        const auto taken = TakenForClear();
        EXPECT_EQ(taken.size(), 7u);
        for (const auto& tile : taken) EXPECT_EQ(CellOf(tile.Get()).row, car.row());
        EXPECT_FLOAT_EQ(car.gameObject().position().x, taken.front()->gameObject().position().x);

        Settle();
        EXPECT_EQ(CountOnBoard(taken), 0);
        EXPECT_FALSE(car.gameObject().activeSelf());
        EXPECT_EQ(car.currentTime, 0);
    }
    // The set is sorted, so its last element is the highest row hit; row 6 is the top one.
    EXPECT_LT(*rows.rbegin(), 6);
    EXPECT_GE(rows.size(), 3u);
}

TEST_F(Items, APuppyInTheCarsRowFiresAfterTheCarFromWhereItIsThen) {
    StartRound(13, Car);
    RunClockTo(50);
    constexpr uint64_t Seed = 77;
    engine::Random::Seed(Seed);
    // The bounds must match the car's own draw, and the car's must be the first draw after
    // seeding. The assertion on row() below catches it if either stops being true.
    const int row = engine::Random::Range(0, 6);  // the car's draw, made again below with the same seed
    LayRow(row, "AACDTTW");
    const engine::Ref<Block> puppy = Board().GetBlock(row, 3);
    // Seeded again because the draw above has already moved the generator on.
    engine::Random::Seed(Seed);
    CountClear(BlockType::Strawberry);
    CountClear(BlockType::Strawberry);
    ASSERT_EQ(CarController::instance->row(), row);
    ASSERT_EQ(CarController::instance->eff->specialBlocks.size(), 1u);
    const auto others = TakenForClear();
    // Seven tiles less the puppy, which waits in specialBlocks for its own turn.
    EXPECT_EQ(others.size(), 6u);

    ASSERT_TRUE(game.StepUntil(
        [&] { return puppy && puppy->gameObject().GetComponentInChildren<PuppyAniControl>() != nullptr; },
        60 * 10, "the puppy jumped"));
    EXPECT_EQ(CountOnBoard(others), 0);
    const Cell at = CellOf(puppy.Get());
    // The car cleared nothing below the puppy, so it has not fallen.
    EXPECT_EQ(at.row, row);
    EXPECT_EQ(at.col, 3);
    Settle();
    EXPECT_FALSE(OnBoard(puppy.Get()));
    EXPECT_TRUE(InState(GameState::PLAYING));
}

TEST_F(Items, TheBottleClearsEveryCarrot) {
    StartRound(13, BottleItem);
    RunClockTo(50);
    LayRow(0, "CCCAAAW");
    CountClear(BlockType::Purpleonion);
    CountClear(BlockType::Purpleonion);
    EXPECT_TRUE(InState(GameState::EFFECT));
    const auto carrots = TakenForClear();
    EXPECT_GE(carrots.size(), 3u);
    // Compared before Settle, while the taken carrots still count as on the board.
    EXPECT_EQ(static_cast<int>(carrots.size()), CountKind(BlockType::Carrot));
    for (const auto& tile : carrots) EXPECT_EQ(tile->type, BlockType::Carrot);
    Settle();
    EXPECT_EQ(CountOnBoard(carrots), 0);
    EXPECT_EQ(Bottle::instance->currentTime, 0);
    EXPECT_FALSE(Bottle::instance->gameObject().activeSelf());
}

TEST_F(Items, ABottleWithoutCarrotsPlaysItsRainbowAndReturnsToPlaying) {
    StartRound(13, BottleItem);
    RunClockTo(50);
    auto& pool = BlockMaker::instance->listBlocks;
    // Carrots leave the pool so that no new tile can be one, and all seven rows are laid so that
    // none remains from the first fill.
    std::erase_if(pool, [](const BlockTemplate& t) { return t.type == BlockType::Carrot; });
    board.Lay({"AAWWTTO", "OTTWWAA", "AAWWTTO", "OTTWWAA", "AAWWTTO", "OTTWWAA", "AAWWTTO"});
    engine::Log::Clear();
    CountClear(BlockType::Purpleonion);
    CountClear(BlockType::Purpleonion);
    EXPECT_TRUE(InState(GameState::EFFECT));
    EXPECT_TRUE(Bottle::instance->gameObject().activeSelf());
    Settle();
    EXPECT_FALSE(engine::Log::Contains("BLock to delete: ")) << "no clear is made";
    EXPECT_FALSE(Bottle::instance->gameObject().activeSelf());
    EXPECT_EQ(Bottle::instance->currentTime, 0);
}

TEST_F(Items, AScytheAtACornerClearsTheFourCellsOfItsSquareOnTheBoard) {
    StartRound(13, ScytheItem);
    RunClockTo(50);
    // A seed whose first draw of row and column is a corner.
    uint64_t seed = 1;
    for (;; ++seed) {
        engine::Random::Seed(seed);
        // Row is drawn before column, as the scythe does, so that reseeding repeats the same cell.
        const int row = engine::Random::Range(0, 7);
        const int col = engine::Random::Range(0, 7);
        if ((row == 0 || row == 6) && (col == 0 || col == 6)) break;
    }
    engine::Log::Clear();
    engine::Random::Seed(seed);
    CountClear(BlockType::Tomato);
    CountClear(BlockType::Tomato);
    auto& scythe = *Scythe::instance;
    EXPECT_EQ(engine::Log::Count("asda"), 2);
    ASSERT_TRUE(scythe.isRunning);
    const auto square = TakenForClear();
    // Of the nine cells around a corner such as (0, 0), only rows 0 to 1 and columns 0 to 1 exist.
    EXPECT_EQ(square.size(), 4u);
    const Block* corner = Board().GetBlock(scythe.row(), scythe.col());
    EXPECT_FLOAT_EQ(scythe.gameObject().position().x, corner->gameObject().position().x);
    EXPECT_FLOAT_EQ(scythe.gameObject().position().y, corner->gameObject().position().y);

    Settle();
    EXPECT_EQ(CountOnBoard(square), 0);
    EXPECT_FALSE(scythe.isRunning);
    EXPECT_EQ(scythe.currentTime, 0);
}

TEST_F(Items, TheScarecrowClearsAPlusAndStandsBesideItsCell) {
    StartRound(13, Scarecrow);
    RunClockTo(50);
    CountClear(BlockType::Apple);
    CountClear(BlockType::Carrot);
    EXPECT_TRUE(InState(GameState::PLAYING));
    CountClear(BlockType::Tomato);
    auto& scarecrow = *Scaresrow::instance;
    ASSERT_TRUE(scarecrow.gameObject().activeSelf());
    const int row = scarecrow.row(), col = scarecrow.col();
    const auto plus = TakenForClear();
    int cells = 0;
    // The expected size depends on the drawn cell: five inside the board, four at an edge, three
    // in a corner.
    for (auto [r, c] : std::vector<std::pair<int, int>>{
             {row, col}, {row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}})
        cells += (r >= 0 && r < 7 && c >= 0 && c < 7) ? 1 : 0;
    EXPECT_EQ(static_cast<int>(plus.size()), cells);
    for (const auto& tile : plus) {
        const Cell at = CellOf(tile.Get());
        // A diagonal neighbour is at distance 2 and fails. Together with the size check this pins
        // down the plus.
        EXPECT_EQ(std::abs(at.row - row) + std::abs(at.col - col) <= 1, true);
    }
    const engine::Vector3 cell = Board().GetBlock(row, col)->gameObject().position();
    EXPECT_NEAR(scarecrow.gameObject().position().x, cell.x + 0.3777143f, 1e-4);
    EXPECT_NEAR(scarecrow.gameObject().position().y, cell.y + 0.9442858f, 1e-4);
    EXPECT_FLOAT_EQ(scarecrow.gameObject().position().z, -3);

    Settle();
    EXPECT_EQ(CountOnBoard(plus), 0);
    EXPECT_EQ(scarecrow.currentTime, 0);
    EXPECT_FALSE(scarecrow.gameObject().activeSelf());
}

}  // namespace
