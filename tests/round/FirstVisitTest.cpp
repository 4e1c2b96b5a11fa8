// The first visit's guidance in the real "GamePlay" scene: the finger's lesson over a real path in a
// profile's first round, Skip, and the tips of the special tiles and items, each shown once per profile.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/NormalBlock.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"
#include "profile/Attributes.h"
#include "profile/Item.h"
#include "profile/Strings.h"
#include "round/FirstVisitGuide.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"

using namespace tumbleton;

namespace {

using harness::Cell;

// Boots the whole game in its "GamePlay" scene and plays it through taps and drags. The guide, the
// board and the labels are then read from the running scene.
class FirstVisitTest : public ::testing::Test {
protected:
    // Waits for the countdown to end and for the tiles to come to rest, then runs one more frame.
    // A failed ASSERT leaves this helper but not the test that called it.
    void StartRound() {
        game.Boot("GamePlay");
        ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
        ASSERT_TRUE(game.StepUntilStill());
        game.Step();
    }
    FirstVisitGuide& Guide() const { return *FirstVisitGuide::instance; }
    // Find passes over inactive objects, so a panel that exists but is hidden counts as not shown.
    bool Shown(const char* name) const { return game.scene().Find(name) != nullptr; }
    // The cell nearest to the finger's tip.
    Cell FingerCell() const {
        // To be called only while the finger is on show, since the result of Find is used without
        // a check.
        const auto* finger = game.scene().Find(GamePlayControls::FINGER);
        const engine::Vector2 centre = finger->GetComponent<engine::UiElement>()->CanvasCenter();
        Cell best{-1, -1};
        float nearest = 1e9f;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col) {
                const engine::Vector2 at =
                    engine::Camera::main()->WorldToScreenPoint(board.CellWorld(row, col));
                // Canvas y grows downwards, so the fingertip lies 38 units above the centre of the
                // picture. The distance is taken from there; measured from the centre, a lower row
                // could come out as the nearest.
                const float d = std::hypot(at.x - centre.x, at.y - (centre.y - 38));
                if (d < nearest) nearest = d, best = {row, col};
            }
        return best;
    }
    void KeepPicture(const std::string& name) {
        // Pictures are kept only when the variable names a folder; an ordinary run writes none and
        // checks nothing here.
        if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
            EXPECT_TRUE(game.Screenshot(std::string(folder) + "/" + name));
        }
    }

    // A fixed seed and hour give the same board on each run. The harness has to stand before the
    // driver, which is built from it.
    harness::GameHarness game{{.seed = 3, .hour = 10}};
    harness::BoardDriver board{game};
};

TEST_F(FirstVisitTest, TheFirstRoundsFingerDragsOverARealPathUntilThePlayerClearsOne) {
    StartRound();
    ASSERT_TRUE(Guide().Lessoning());
    EXPECT_TRUE(Shown(GamePlayControls::LESSON));
    const std::vector<engine::Vector2> demo = Guide().DemoPath();
    ASSERT_EQ(demo.size(), 3u);
    std::vector<Cell> path;
    // DemoPath returns the row in x and the column in y, the reverse of what the names suggest.
    for (engine::Vector2 cell : demo) path.push_back({static_cast<int>(cell.x), static_cast<int>(cell.y)});
    // Not checked here, but the first pass of the loop looks at the same tile and stops the test
    // on null before its type is read.
    const Block* first = board.At(path[0]);
    for (size_t i = 0; i < path.size(); ++i) {
        const Block* tile = board.At(path[i]);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->type, first->type) << "one kind";
        EXPECT_FALSE(Block::IsSpecialBlock(*tile));
        if (i > 0) {
            EXPECT_TRUE(tile->IsNear(*board.At(path[i - 1]))) << "each next to the last";
        }
    }

    // Over a few seconds the finger rests on each tile of the path in turn.
    std::vector<Cell> visited;
    // 180 frames are 3 s, time enough for the finger to pass over the three tiles at least once.
    for (int frame = 0; frame < 180; ++frame) {
        game.Step();
        if (!Shown(GamePlayControls::FINGER)) continue;
        const Cell at = FingerCell();
        // A cell is added only when it differs from the last one, so a rest of many frames counts
        // as one visit.
        if (visited.empty() || visited.back().row != at.row || visited.back().col != at.col)
            visited.push_back(at);
    }
    KeepPicture("lesson.png");
    // More than three are allowed, since the finger may begin the path again; the first three give
    // the order.
    ASSERT_GE(visited.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(visited[i].row, path[i].row) << "step " << i;
        EXPECT_EQ(visited[i].col, path[i].col) << "step " << i;
    }

    // The player does it: the lesson is over for good.
    board.DragCells(path);
    game.Step();
    EXPECT_FALSE(Guide().Lessoning());
    EXPECT_FALSE(Shown(GamePlayControls::FINGER));
    EXPECT_EQ(game.scene()
                  .Find(GamePlayControls::LESSON)
                  ->Find(GamePlayControls::TEXT)
                  ->GetComponent<engine::Label>()
                  ->text(),
              "Well done! Longer paths\nleave special tiles");
    // The lesson is stored in the profile as a tip that has been seen. That is why the round after
    // the restart below starts without it.
    EXPECT_TRUE(Attributes::TipSeen(FirstVisitGuide::LessonTip));
    KeepPicture("lesson-done.png");
    game.StepSeconds(FirstVisitGuide::WellDoneSeconds + 1);
    EXPECT_FALSE(Shown(GamePlayControls::LESSON));

    // The profile survives this restart, as its saved mark for the lesson shows.
    game.SimulateRestart();
    StartRound();
    EXPECT_FALSE(Guide().Lessoning()) << "a later round is not in its way";
    game.StepSeconds(2);
    EXPECT_FALSE(Shown(GamePlayControls::LESSON));
    EXPECT_FALSE(Shown(GamePlayControls::FINGER));
}

// The lesson costs a newcomer no seconds: the clock stands at 60, with a line under it saying why, until
// the first clear; the finger shows the very path the board's hint lights.
TEST_F(FirstVisitTest, TheFirstRoundsClockWaitsAtSixtyUntilTheFirstClearAndTheFingerShowsTheHint) {
    StartRound();
    ASSERT_TRUE(Guide().Lessoning());
    // The cast drops fractions, so the checks compare whole seconds left.
    const auto seconds = [] { return static_cast<int>(LoadTime::instance->timeOver); };
    const auto clockText = [this] {
        return game.scene()
            .Find(GamePlayControls::CLOCK_WAITS)
            ->Find("Text")
            ->GetComponent<engine::Label>()
            ->text();
    };
    ASSERT_TRUE(Shown(GamePlayControls::CLOCK_WAITS));
    EXPECT_EQ(clockText(), "The clock starts with your first clear");
    game.StepSeconds(10);  // the hint lights after 3 s without a clear
    EXPECT_EQ(seconds(), 60);
    std::vector<Cell> hinted;
    // The tiles the hint lights are found by their Selected state, row by row, so they come in
    // board order and not in path order.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            if (const auto* tile = dynamic_cast<const NormalBlock*>(board.At({row, col}));
                tile && tile->state == BlockState::Selected)
                hinted.push_back({row, col});
    ASSERT_EQ(hinted.size(), 3u) << "the hint is on show";
    std::vector<Cell> demo;
    for (engine::Vector2 cell : Guide().DemoPath())
        demo.push_back({static_cast<int>(cell.x), static_cast<int>(cell.y)});
    ASSERT_EQ(demo.size(), 3u);
    // Compares the two sets without regard to order, since the finger's cells follow the path and
    // the hinted ones follow the rows.
    for (const Cell& cell : demo) {
        bool lit = false;
        for (const Cell& h : hinted) lit = lit || (h.row == cell.row && h.col == cell.col);
        EXPECT_TRUE(lit) << "the finger's cell " << cell.row << "," << cell.col << " is one the hint lights";
    }

    board.DragCells(demo);
    EXPECT_FALSE(Shown(GamePlayControls::CLOCK_WAITS));
    game.StepUntilStill();
    // Two whole seconds fit into 2.1 s, which takes the clock from 60 to 58.
    game.StepSeconds(2.1f);
    EXPECT_EQ(seconds(), 58) << "the clock runs from the first clear";
}

TEST_F(FirstVisitTest, SkipStartsTheClockAtOnce) {
    StartRound();
    game.StepSeconds(5);
    // Still 60 after five seconds, so the clock was really held and it is Skip that releases it.
    ASSERT_EQ(static_cast<int>(LoadTime::instance->timeOver), 60);
    ASSERT_TRUE(game.TapControl("Skip"));
    EXPECT_FALSE(Shown(GamePlayControls::CLOCK_WAITS));
    // Three whole seconds fit into 3.1 s, hence 57.
    game.StepSeconds(3.1f);
    EXPECT_EQ(static_cast<int>(LoadTime::instance->timeOver), 57);
}

TEST_F(FirstVisitTest, SkipEndsTheLessonForGoodAndARoundLeftBeforeItShowsItAgain) {
    StartRound();
    ASSERT_TRUE(Guide().Lessoning());
    // Nothing was cleared or skipped, so the lesson has not been marked as seen and the next round
    // shows it again.
    game.SimulateRestart();  // left before the lesson was done
    StartRound();
    ASSERT_TRUE(Guide().Lessoning());
    ASSERT_TRUE(game.TapControl(GamePlayControls::SKIP));
    EXPECT_FALSE(Guide().Lessoning());
    EXPECT_FALSE(Shown(GamePlayControls::LESSON));
    EXPECT_FALSE(Shown(GamePlayControls::FINGER));
    // Skip leaves the same mark in the profile as a first clear does.
    EXPECT_TRUE(Attributes::TipSeen(FirstVisitGuide::LessonTip));
    game.SimulateRestart();
    StartRound();
    EXPECT_FALSE(Guide().Lessoning());
}

// One kind of special tile: its letter on a laid board, the mark under which the profile remembers
// its tip, and the text expected.
struct TipCase {
    char letter;  // the special tile laid on the board
    int bit;
    const char* text;
    // GoogleTest finds this by its name and prints the letter for a case; without it the output
    // would show the raw bytes of the struct.
    friend void PrintTo(const TipCase& c, std::ostream* out) { *out << c.letter; }
};

// Takes the parameter through WithParamInterface because FirstVisitTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class SpecialTipTest : public FirstVisitTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(SpecialTipTest, TheFirstSpecialTileOfAKindOnTheBoardGetsItsTipOnce) {
    const TipCase c = GetParam();
    // Marked before the round starts, because the lesson would otherwise hold the tips back.
    Attributes::SetTipSeen(FirstVisitGuide::LessonTip);
    StartRound();
    // Carrots and tomatoes in a checker with the special tile in a corner.
    std::vector<std::string> rows{"CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT",
                                  "CTCTCTC", "TCTCTCT", "CTCTCTC"};
    rows[0][0] = c.letter;
    board.Lay(rows);
    game.Step(2);
    EXPECT_EQ(Guide().TipShown(), c.text);
    // The mark is set as soon as the tip is on show, before the player taps it away.
    EXPECT_TRUE(Attributes::TipSeen(c.bit));
    KeepPicture(std::string("tip-") + c.letter + ".png");
    ASSERT_TRUE(game.TapControl(GamePlayControls::TIP));
    EXPECT_EQ(Guide().TipShown(), "");

    // Once per profile: not again in this round, nor in the next.
    board.Lay(rows);
    // The same tile lies on the board again, so only the mark in the profile can keep the tip from
    // coming back.
    game.Step(2);
    EXPECT_EQ(Guide().TipShown(), "");
    game.SimulateRestart();
    StartRound();
    board.Lay(rows);
    game.Step(2);
    EXPECT_EQ(Guide().TipShown(), "");
}

// The last argument names each case after its letter. GoogleTest needs these names to be distinct
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialTipTest,
    ::testing::Values(TipCase{'S', FirstVisitGuide::SunTip, "A Sun joins a path of any kind"},
                      TipCase{'U', FirstVisitGuide::BunnyTip, "Tap the Bunny: it clears its row"},
                      TipCase{'D', FirstVisitGuide::PuppyTip, "Tap the Puppy: it clears around it"},
                      TipCase{'B', FirstVisitGuide::BirdTip, "Tap the Bird: it clears one kind"}),
    [](const ::testing::TestParamInfo<TipCase>& param) { return std::string(1, param.param.letter); });

TEST_F(FirstVisitTest, TipsWaitForTheLessonComeOneAfterAnotherAndHideThemselvesAfterAWhileOfPlay) {
    StartRound();
    ASSERT_TRUE(Guide().Lessoning());
    // Two kinds of special tile at once, a Bunny and a Puppy, so that one tip has to wait for the
    // other.
    board.Lay({"CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "UTCTCTD"});
    game.Step(2);
    EXPECT_EQ(Guide().TipShown(), "") << "the lesson has the place below the board";
    ASSERT_TRUE(game.TapControl(GamePlayControls::SKIP));
    game.Step();
    EXPECT_EQ(Guide().TipShown(), "Tap the Bunny: it clears its row");
    // Under the pause panel the tip waits.
    game.PressBack();
    // Longer than a tip stays up during play, yet it is still there, so time under the pause panel
    // does not count.
    game.StepSeconds(FirstVisitGuide::TipSeconds + 1);
    EXPECT_EQ(Guide().TipShown(), "Tap the Bunny: it clears its row");
    ASSERT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
    // Now the time is spent in play. The Bunny's tip goes without a tap and the Puppy's takes its
    // place.
    game.StepSeconds(FirstVisitGuide::TipSeconds + 0.2f);
    EXPECT_EQ(Guide().TipShown(), "Tap the Puppy: it clears around it");
}

TEST_F(FirstVisitTest, TheLessonAndTheTipsKeepClearOfTheBoardAndOfTheStripOfASaveProblem) {
    // Raised before the round starts, so the strip already has its place when the lesson is laid
    // out.
    engine::Log::Problem("save", "progress is not being saved: test", "Progress is not being saved");
    const engine::CanvasRect strip = engine::SceneDrawer::ProblemStrip(0);
    StartRound();
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector2 lowest = camera.WorldToScreenPoint(board.CellWorld(0, 0));
    // The lower edge of the board is the centre of row 0 plus half the distance between two rows.
    // With centres at 600 and 500, for instance, it would be at 650. Row 0 is the lowest and so
    // has the largest y.
    const float boardBottom = lowest.y + (lowest.y - camera.WorldToScreenPoint(board.CellWorld(1, 0)).y) / 2;
    ASSERT_LE(boardBottom, strip.top) << "the strip itself lies under the board";
    const auto panel = [this](const char* name) {
        // Looks among inactive objects too, because the lesson's rectangle is still needed after
        // Skip has hidden it.
        return game.scene().FindIncludingInactive(name)->GetComponent<engine::UiElement>()->Rect();
    };
    ASSERT_TRUE(Shown(GamePlayControls::LESSON));
    ASSERT_TRUE(Shown(GamePlayControls::CLOCK_WAITS));
    // The upper edge in the same way: the centre of row 6 less half a row.
    const float boardTop = camera.WorldToScreenPoint(board.CellWorld(6, 0)).y -
                           (lowest.y - camera.WorldToScreenPoint(board.CellWorld(1, 0)).y) / 2;
    EXPECT_LE(panel(GamePlayControls::CLOCK_WAITS).bottom, boardTop)
        << "the clock's line stays above the board";
    KeepPicture("lesson-and-problem.png");
    board.Lay({"CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "UTCTCTC"});
    ASSERT_TRUE(game.TapControl(GamePlayControls::SKIP));
    game.Step();
    ASSERT_TRUE(Shown(GamePlayControls::TIP));
    // Lesson and tip share the place below the board at different times, so both must fit between
    // the strip and the lower edge of the screen.
    for (const engine::CanvasRect& line : {panel(GamePlayControls::LESSON), panel(GamePlayControls::TIP)}) {
        EXPECT_GE(line.top, strip.bottom) << "below the strip, not under it";
        EXPECT_LE(line.bottom, engine::CanvasHeight) << "on the screen";
    }
}

TEST_F(FirstVisitTest, AnItemsTipShowsWithItsPanelTheFirstTimeOnly) {
    Attributes::SetTipSeen(FirstVisitGuide::LessonTip);
    // An item has to be bought and made active before the round, or none would be selected in it.
    Attributes::PurchaseItem(1);
    Attributes::ActiveItem(1);
    StartRound();
    // The lesson counts as seen, so the clock runs from the start and needs about 11 s to fall
    // from 60 to 49. The limit of 60 * 20 frames allows 20 s.
    ASSERT_TRUE(game.StepUntil([] { return LoadTime::instance->timeOver <= 49; }, 60 * 20, "50 s were left"));
    ASSERT_NE(GameManager::instance->selectedItem, nullptr);
    // Only the first 20 characters are compared, which ties the tip to the item's own description
    // and leaves the rest of the text open.
    EXPECT_EQ(Guide().TipShown().substr(0, 20),
              GameManager::instance->selectedItem->description.substr(0, 20));
    EXPECT_TRUE(Attributes::TipSeen(FirstVisitGuide::ItemTip(1)));
    KeepPicture("tip-item.png");
}

}  // namespace
