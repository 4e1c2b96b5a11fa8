#include "scenes/bot/AutoPlayer.h"

#include <array>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/EventController.h"
#include "menus/GamePlayControls.h"
#include "menus/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiElement.h"
#include "round/GameManager.h"
#include "round/ScoreCalculator.h"
#include "scenes/bot/BotFinger.h"

namespace tumbleton {

namespace {

constexpr int Size = 7;
// The search visits at most this many path prefixes per move, so a thinking frame stays cheap.
constexpr int SearchBudget = 20000;

struct Search {
    std::array<std::array<const Block*, Size>, Size> cells{};
    std::array<std::array<bool, Size>, Size> used{};
    std::vector<engine::Vector2> current, best;
    int budget = SearchBudget;
    size_t maxPath = AutoPlayer::MaxPathLength;

    // A path grows like a finger draws it: each tile next to the last and the same kind as the last
    // (a Sun matches either side). Animals never join.
    void Walk(int row, int col) {
        if (--budget <= 0) return;
        if (current.size() > best.size()) best = current;
        if (current.size() >= maxPath) return;
        const Block* last = cells[row][col];
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = row + dr, c = col + dc;
                if ((dr == 0 && dc == 0) || r < 0 || c < 0 || r >= Size || c >= Size || used[r][c]) continue;
                const Block* next = cells[r][c];
                if (!next || Block::IsSpecialBlock(*next) || !last->IsSameType(*next)) continue;
                used[r][c] = true;
                current.push_back({static_cast<float>(r), static_cast<float>(c)});
                Walk(r, c);
                current.pop_back();
                used[r][c] = false;
            }
    }
};

bool BoardStill() {
    auto* board = BoardManager::instance.Get();
    if (!board) return false;
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c) {
            Block* b = board->GetBlock(r, c);
            if (!b || b->isMoving) return false;
        }
    return true;
}

// The OK buttons of the result's popups, the level-up's first.
constexpr const char* ResultOks[] = {GamePlayControls::LEVEL_UP_OK, GamePlayControls::HIGH_SCORE_OK,
                                     GamePlayControls::RESULT_OK};
}  // namespace

std::vector<engine::Vector2> AutoPlayer::FindPath(bool fireAnimals, int maxPath) {
    auto* board = BoardManager::instance.Get();
    if (!board) return {};
    Search search;
    search.maxPath = static_cast<size_t>(std::clamp(maxPath, 1, MaxPathLength));
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c) search.cells[r][c] = board->GetBlock(r, c);
    // An animal on the board is worth more than any short path: fire it.
    for (int r = 0; r < Size && fireAnimals; ++r)
        for (int c = 0; c < Size; ++c)
            if (search.cells[r][c] && Block::IsSpecialBlock(*search.cells[r][c]))
                return {{static_cast<float>(r), static_cast<float>(c)}};
    for (int r = 0; r < Size && search.budget > 0; ++r)
        for (int c = 0; c < Size && search.budget > 0; ++c) {
            if (!search.cells[r][c]) continue;
            search.used[r][c] = true;
            search.current = {{static_cast<float>(r), static_cast<float>(c)}};
            search.Walk(r, c);
            search.used[r][c] = false;
        }
    return search.best;
}

engine::Vector2 AutoPlayer::CanvasOfCell(engine::Vector2 cell) {
    auto* board = BoardManager::instance.Get();
    auto* camera = engine::Camera::main();
    if (!board || !camera) return {};
    return camera->WorldToScreenPoint(
        board->CellPosition(static_cast<int>(cell.x), static_cast<int>(cell.y)));
}

void AutoPlayer::Start() {
    dice_.emplace(
        BotDice::SeedFor(engine::Random::SeedValue(), static_cast<uint64_t>(stats.roundsPlayed) + 1, 1));
    wait_ = Think();
}

int AutoPlayer::Think() {
    if (!dice_) return pace.thinkMinFrames;
    if (dice_->Percent(pace.longLookPercent)) return pace.longLookFrames;
    return dice_->Between(pace.thinkMinFrames, pace.thinkMaxFrames);
}

bool AutoPlayer::PausesAllowPlay() {
    if (!randomPauses) return !AnswersPause();
    if (!pauses_) {
        // The bot's own draws, so that pausing does not change the tiles the game draws.
        const uint64_t round = static_cast<uint64_t>(stats.roundsPlayed) + 1;
        pauses_.emplace(BotDice::SeedFor(engine::Random::SeedValue(), round, 0));
    }
    LiftForPause();
    if (!pauses_->Step(lastMoveWasTap_)) return true;
    wait_ = Think();
    return false;
}

// A paused round waits for its player, and nothing else would tap Continue: left alone, a round paused
// by a lost focus would stand still until the hang watch ended the run.
bool AutoPlayer::AnswersPause() {
    if (!GameManager::instance->IsPaused()) {
        pausedFor_ = 0;
        return false;
    }
    LiftForPause();
    if (engine::Input::hasFocus() && ++pausedFor_ >= pace.thinkMinFrames) {
        pausedFor_ = 0;
        if (input == BotInput::Keys) {
            keys_.Tap(engine::Key::Confirm);  // the pause panel's default button: Continue
        } else if (const engine::UiElement* button = ShownContinueButton()) {
            const engine::Vector2 at = button->CanvasCenter();
            engine::Input::QueuePointerDown(at);
            engine::Input::QueuePointerUp(at);
        }
    }
    return true;
}

void AutoPlayer::LiftForPause() {
    if (!GameManager::instance->IsPaused() || plan_.empty()) return;
    plan_.clear();
    // The path the cursor holds stays open under the panel; the next plan lets go of it first.
    if (input == BotInput::Keys) {
        keys_.Drop();
        return;
    }
    // The pause panel opened under the finger: it lifts, and the panel keeps that from the board.
    engine::Input::QueuePointerUp(engine::Input::mousePosition());
}

void AutoPlayer::Update() {
    auto* game = GameManager::instance.Get();
    if (!game) return;
    if (input == BotInput::Keys && !keys_.busy()) keys_.LetGo();
    if (!PausesAllowPlay()) return;
    if (game->gameState == GameState::RESULT) {
        AtResult();
        return;
    }
    if (!plan_.empty()) {
        Feed();
        return;
    }
    if (game->gameState != GameState::PLAYING || !BoardStill()) {
        wait_ = std::max(wait_, pace.thinkMinFrames);
        return;
    }
    if (--wait_ > 0) {
        if (input != BotInput::Keys) return;
        // The cursor goes to where the path starts while the bot is still looking.
        if (!keys_.busy()) {
            if (EventController::instance && EventController::instance->keyPathOpen()) return;
            std::vector<engine::Vector2> cells = ChoosePath();
            if (!cells.empty()) keys_.Begin(std::move(cells), pace.framesPerTile);
        }
        keys_.Approach();
        return;
    }
    wait_ = Think();
    if (input == BotInput::Keys && keys_.busy()) {
        plan_ = keys_.cells();
        Feed();
        return;
    }
    Plan();
}

void AutoPlayer::Plan() {
    if (input == BotInput::Keys && EventController::instance && EventController::instance->keyPathOpen()) {
        keys_.Tap(engine::Key::Confirm);  // a path left open by a pause is let go of first
        return;
    }
    plan_ = ChoosePath();
    step_ = 0;
    stepFrame_ = 0;
    if (input == BotInput::Keys && !plan_.empty()) keys_.Begin(plan_, pace.framesPerTile);
    if (!plan_.empty()) Feed();
}

std::vector<engine::Vector2> AutoPlayer::ChoosePath() {
    std::vector<engine::Vector2> cells = FindPath(!pauses_ || !pauses_->KeepsAnimals(), pace.maxPath);
    // A person does not always see the best path: now and then a shorter stretch of it will do.
    if (cells.size() > 3 && dice_ && dice_->Percent(pace.shorterPathPercent))
        cells.resize(static_cast<size_t>(dice_->Between(3, static_cast<int>(cells.size()) - 1)));
    lastMoveWasTap_ = cells.size() == 1;
    if (cells.size() == 1) ++stats.taps;
    if (cells.size() >= 3) ++stats.paths;
    return cells;
}

void AutoPlayer::Feed() {
    if (input == BotInput::Keys) {
        if (!keys_.Feed()) plan_.clear();
        return;
    }
    if (step_ == 0) {
        engine::Input::QueuePointerDown(CanvasOfCell(plan_[0]));
        step_ = 1;
        stepFrame_ = 0;
        return;
    }
    if (step_ == plan_.size()) {
        // The finger lifts a frame after arriving on the last tile, so that tile is entered first.
        engine::Input::QueuePointerUp(engine::Input::mousePosition());
        plan_.clear();
        return;
    }
    // On its way from one tile to the next, a little further each tick.
    ++stepFrame_;
    const int frames = std::max(1, pace.framesPerTile);
    const engine::Vector2 from = CanvasOfCell(plan_[step_ - 1]);
    const engine::Vector2 to = CanvasOfCell(plan_[step_]);
    const float t = static_cast<float>(stepFrame_) / static_cast<float>(frames);
    engine::Input::QueuePointerMove({engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)});
    if (stepFrame_ >= frames) {
        ++step_;
        stepFrame_ = 0;
    }
}

void AutoPlayer::AtResult() {
    if (!roundCounted_) {
        roundCounted_ = true;
        const int score = ScoreCalculator::instance ? ScoreCalculator::instance->GetScore() : 0;
        ++stats.roundsPlayed;
        stats.totalScore += score;
        stats.bestScore = std::max(stats.bestScore, score);
        stats.scores.push_back(score);
        engine::Log::Debug("AutoPlayer: round " + std::to_string(stats.roundsPlayed) + " scored " +
                           std::to_string(score));
        if (!viaMenu) {
            if (stats.roundsPlayed < roundsWanted)
                engine::Engine::LoadScene(Scenes::GAME_PLAY);
            else if (onFinished)
                onFinished();
            return;
        }
    }
    if (!viaMenu) return;
    // A look at the result, then its OK buttons one after another: they lead to the menu.
    if (++resultFrames_ < pace.readResultFrames * (oksTapped_ + 1)) return;
    if (input == BotInput::Keys) {
        // Each popup's OK is its default button: Enter presses it.
        ++oksTapped_;
        keys_.Tap(engine::Key::Confirm);
        return;
    }
    for (const char* ok : ResultOks)
        if (auto at = BotFinger::CentreOf(ok)) {
            ++oksTapped_;
            StartRoutine(BotFinger::Tap(*at));
            return;
        }
}

}  // namespace tumbleton
