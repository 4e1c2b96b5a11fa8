// The round in the real "GamePlay" scene, played headless through the pointer and the back key.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/SuggestionMove.h"
#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "round/BonusText.h"
#include "round/ComboManager.h"
#include "round/CountDown.h"
#include "round/DogMove.h"
#include "round/GameManager.h"
#include "round/HUDController.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"

using namespace tumbleton;

namespace {

// Answers false while there is no manager, so it can be used in wait loops before the scene has
// created one.
bool InState(GameState state) {
    return GameManager::instance && GameManager::instance->gameState == state;
}

// The move the board's search found last, as cells; empty when there is none.
std::vector<harness::Cell> FoundMove() {
    // Cells are row first, so a block's y goes before its x. Empty entries in the search path are
    // skipped, and callers check for at least three cells before dragging.
    std::vector<harness::Cell> cells;
    if (!BoardManager::instance || !BoardManager::instance->suggetionMove) return cells;
    for (const auto& block : BoardManager::instance->suggetionMove->searchPath)
        if (block) cells.push_back({block->y, block->x});
    return cells;
}

// Finds hidden objects too, so a text can be read after its object was switched off. The caller
// must name an object that exists and carries a Label. The result refers to the label's own text,
// so copy it if it has to survive a change.
const std::string& Shown(const char* objectName) {
    auto* object = engine::Engine::ActiveScene()->FindIncludingInactive(objectName);
    return object->GetComponent<engine::Label>()->text();
}

class GamePlayRoundTest : public ::testing::Test {
protected:
    // The driver is built from the harness, so the harness must stay declared first. The fixed
    // seed makes the tiles repeat from run to run, and hour 10 falls within the day background's 7
    // to 18.
    harness::GameHarness game{{.seed = 11, .hour = 10}};
    harness::BoardDriver board{game};
};

TEST_F(GamePlayRoundTest, TheCountdownStepsEveryPointSevenSecondsAndThenFillsTheBoard) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    game.Step();
    EXPECT_TRUE(InState(GameState::STARTGAMEPLAY));
    EXPECT_EQ(BoardManager::instance->IsEmptyBoardGameStatus(), true);
    EXPECT_EQ(Shown(GamePlayControls::SECONDS), "60");

    std::vector<std::string> pictures;
    int frames = 0;
    // The frame limit ends the loop if play never starts; the checks below then fail instead of
    // the test hanging.
    while (!InState(GameState::PLAYING) && frames < 600) {
        game.Step();
        ++frames;
        // The countdown is looked up afresh on each frame because it is gone once play begins. A
        // picture stays up for many frames, so it is recorded only when it differs from the last
        // one.
        if (auto* countdown = game.scene().FindObjectOfType<CountDown>()) {
            const std::string& now = countdown->image->text();
            if (!now.empty() && (pictures.empty() || pictures.back() != now)) pictures.push_back(now);
        }
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"Ready?", "3", "2", "1", "Go!"}));
    // Six steps 0.7 s apart: play starts some 3.5 s after the scene opens.
    EXPECT_NEAR(frames, 213, 4);
    EXPECT_EQ(game.scene().FindObjectOfType<CountDown>(), nullptr);
    EXPECT_FALSE(BoardManager::instance->IsEmptyBoardGameStatus());
}

TEST_F(GamePlayRoundTest, TilesLandingUnderThePausePanelKeepTheRoundPausedUntilContinue) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    game.StepSeconds(1.5f);
    const auto move = FoundMove();
    ASSERT_GE(move.size(), 3u);
    board.DragCells(move);
    ASSERT_TRUE(InState(GameState::EFFECT)) << "the cleared tiles are still falling";
    game.PressBack();
    ASSERT_TRUE(InState(GameState::PAUSE));
    // Kept so that the clock can be shown to stand still for the whole pause and to move again
    // after Continue.
    const float secondsLeft = LoadTime::instance->timeOver;

    // Tiles go on falling while the round is paused. This waits for the last of them to land, the
    // moment that would normally bring EFFECT back to PLAYING.
    ASSERT_TRUE(
        game.StepUntil([] { return Block::numHandled == Block::numBlock; }, 600, "every tile landed"));
    game.StepSeconds(3);
    EXPECT_TRUE(InState(GameState::PAUSE)) << "the landing does not resume play under the panel";
    EXPECT_EQ(LoadTime::instance->timeOver, secondsLeft);
    EXPECT_NE(engine::Engine::ActiveScene()->Find(GamePlayControls::PAUSE_PANEL), nullptr);

    EXPECT_TRUE(game.TapControl(GamePlayControls::CONTINUE));
    // The pause began in EFFECT, but the tiles have landed since, so Continue must give PLAYING;
    // going back to EFFECT would leave the round waiting for a landing that is already over.
    EXPECT_TRUE(InState(GameState::PLAYING));
    game.StepSeconds(2.5f);
    EXPECT_LT(LoadTime::instance->timeOver, secondsLeft) << "the clock runs again after Continue";
}

TEST_F(GamePlayRoundTest, TheDogRunsAlongTheTimeBarFromItsLeftEndAsTimeRunsOut) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    game.Step(2);
    auto* dog = game.scene().Find(GamePlayControls::DOG)->GetComponent<DogMove>();
    auto* bar = game.scene().Find(GamePlayControls::TIME_BAR)->GetComponent<engine::Image>();
    ASSERT_NE(dog, nullptr);
    // DogMove derives from LoadTime, so creating the marker could have replaced the shared
    // instance; the rest of the round reads its time from there.
    EXPECT_NE(LoadTime::instance, static_cast<LoadTime*>(dog)) << "the marker is not the round's clock";
    const float width = bar->size.x;
    EXPECT_FLOAT_EQ(dog->gameObject().localPosition.x, -0.5f * width - 25);

    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    // The exact comparison works only if the clock lands on 45 itself rather than stepping past it
    // in fractions.
    ASSERT_TRUE(game.StepUntil([] { return LoadTime::instance->timeOver == 45; }, 60 * 20, "45 s were left"));
    // One more frame lets the bar and the dog take up the new time, in case they were updated
    // before the clock in the last one.
    game.Step();
    EXPECT_NEAR(bar->fillAmount, 45.f / 60, 1e-4);
    // The dog stands at (0.5 - left / 60) of the bar's width, less 25. With 60 s left that is the
    // left end; with 45 s it is a quarter of the width left of the middle, and at zero it is the
    // right end.
    EXPECT_NEAR(dog->gameObject().localPosition.x, (0.5f - 45.f / 60) * width - 25, 1e-3);
}

TEST_F(GamePlayRoundTest, TheHudShowsTheDefaultAvatarAndTheDayBackgroundByDay) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    game.Step(2);
    auto* avatar =
        game.scene().FindIncludingInactive(GamePlayControls::AVATAR)->GetComponent<engine::Image>();
    EXPECT_EQ(avatar->sprite.glyph, "🧑‍🌾");
    EXPECT_NE(game.scene().Find(GamePlayControls::DAY_BACKGROUND), nullptr);
    // Find passes over inactive objects, so a null answer means hidden, not necessarily absent.
    EXPECT_EQ(game.scene().Find(GamePlayControls::NIGHT_BACKGROUND), nullptr);
    EXPECT_EQ(game.scene().Find(GamePlayControls::ITEM_POPUP), nullptr);
}

TEST_F(GamePlayRoundTest, ASeededRoundPlayedThroughThePointerEndsInResult) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    int paths = 0;
    int frames = 0;
    bool sawEffect = false;
    // The limit is 12000 frames, or 200 s at 60 a second, well beyond a 60 s round even with
    // seconds won by long paths.
    while (!InState(GameState::RESULT) && frames < 60 * 200) {
        if (InState(GameState::PLAYING)) {
            const auto move = FoundMove();
            // Without a move of three cells, or after 400 paths, the loop just steps frames and
            // lets the clock run out.
            if (move.size() >= 3 && paths < 400) {
                board.DragCells(move);
                frames += static_cast<int>(move.size());
                ++paths;
                // The drag may have changed the state, so it is read again before anything else is
                // done.
                continue;
            }
        }
        sawEffect = sawEffect || InState(GameState::EFFECT);
        game.Step();
        ++frames;
    }
    ASSERT_TRUE(InState(GameState::RESULT)) << "stuck in " << ToString(GameManager::instance->gameState);
    EXPECT_TRUE(sawEffect);
    EXPECT_GT(paths, 10);
    const int score = ScoreCalculator::instance->GetScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(GameManager::instance->currentScore, score);
    // The figures come from the manager's own sums, so this checks that the result reports what
    // they give for the final score, not that the rates themselves are right.
    const std::string figures = "Result: score " + std::to_string(score) + ", gold " +
                                std::to_string(GameManager::instance->CalGold(score)) + ", exp " +
                                std::to_string(GameManager::instance->CalExp(score));
    EXPECT_TRUE(engine::Log::Contains(figures)) << figures;
    EXPECT_TRUE(engine::Log::Contains("Game State: GAMEOVER"));
    EXPECT_EQ(LoadTime::instance->timeOver, 0);
    EXPECT_EQ(game.scene().Find(GamePlayControls::HUD), nullptr);
    // A fresh profile: the first round is always a new high score, told after a level-up if one came.
    EXPECT_TRUE(game.scene().Find(GamePlayControls::HIGH_SCORE_POPUP) ||
                game.scene().Find(GamePlayControls::LEVEL_UP_POPUP));
    EXPECT_NE(game.scene().Find(GamePlayControls::RESULT_BACKGROUND), nullptr);
}

TEST_F(GamePlayRoundTest, TheComboMeterShowsTheRunsMultiplierAndWhatIsLeftOfItsWindow) {
    harness::GameHarness::LessonDone();
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    // A resting board is needed before tiles are laid by hand, otherwise falling ones could still
    // change it.
    ASSERT_TRUE(game.StepUntilStill());
    auto* body =
        game.scene().FindIncludingInactive(GamePlayControls::COMBO_METER)->Find(GamePlayControls::COMBO_BODY);
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->activeSelf()) << "no run yet";

    // Carrots and tomatoes in a checker, three apples at the foot: each round of the loop clears them.
    const std::vector<std::string> rows{"CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT",
                                        "CTCTCTC", "TCTCTCT", "AAATCTC"};
    std::vector<std::string> shown;
    for (int clear = 0; clear < 6; ++clear) {
        // The last string is row 0, so the three apples are the cells dragged below. Each clear
        // drops new tiles in, hence the board is laid again every time.
        board.Lay(rows);
        board.DragCells({{0, 0}, {0, 1}, {0, 2}});
        ASSERT_TRUE(game.StepUntilStill());
        // One more frame after the board settles, so that the meter shows the clear just scored.
        game.Step();
        ASSERT_TRUE(body->activeSelf());
        shown.push_back(Shown(GamePlayControls::MULTIPLIER));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"×1", "×1", "×1", "×1", "×1", "×2"}))
        << "the multiplier the last clear scored with: the sixth of a run scores double";
    // The picture is written only when the variable names a folder; an ordinary run skips it.
    if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
        EXPECT_TRUE(game.Screenshot(std::string(folder) + "/combo-meter.png"));
    }

    auto* window =
        game.scene().FindIncludingInactive(GamePlayControls::WINDOW)->GetComponent<engine::Image>();
    // Part of the window has already gone while the tiles settled, so the drop is measured from
    // this value and not from a full bar.
    const float before = window->fillAmount;
    game.StepSeconds(1.5f);
    EXPECT_NEAR(window->fillAmount, before - 0.5f, 0.05f) << "half of the three seconds went by";
    // Together with the 1.5 s before, this makes 3.1 s, just over the three-second window.
    game.StepSeconds(1.6f);
    EXPECT_FALSE(body->activeSelf()) << "the window lapsed: the run is over";
}

// In an excited run the combo's shout takes the place where a long path's seconds pop up, in the same
// frame; the seconds are shown beside the clock as well, so they are read either way.
TEST_F(GamePlayRoundTest, ALongPathsSecondsStayReadableBesideTheClockInAnExcitedRun) {
    game.Boot("GamePlay");
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    ASSERT_TRUE(game.StepUntilStill());
    // The long run is set directly instead of being earned by clears, so the drag below is scored
    // as the next clear of an excited run.
    ComboManager::instance->combo = 9;
    ComboManager::instance->isCombo = true;
    board.Lay({"CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTCTCT", "CTCTCTC", "TCTAAAA", "AAAAAAA"});
    // The path takes all seven apples of row 0 from left to right, then turns up at the last
    // column and comes back over three of the four in row 1: ten tiles.
    board.DragCells({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 6}, {1, 5}, {1, 4}});
    game.Step();
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the prefix; the number after it is left open.
    EXPECT_EQ(ComboManager::instance->bonusText->content->text().rfind("Combos x ", 0), 0u)
        << "the shout took the tile's place: " << ComboManager::instance->bonusText->content->text();
    const engine::SceneObject* added = game.scene().FindIncludingInactive("AddedSeconds");
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->activeInHierarchy());
    EXPECT_EQ(Shown("AddedSeconds"), "+4 s") << "ten tiles add four seconds";
    // The label is only hidden when its time is up, not destroyed, so the pointer taken above can
    // still be asked.
    game.StepSeconds(LoadTime::AddedShownSeconds + 0.5f);
    EXPECT_FALSE(added->activeInHierarchy()) << "it goes after a while";
}

}  // namespace
