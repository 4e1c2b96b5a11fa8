/*
 * Drives the car across one row and clears that row on arrival. SetRun chooses the row, selects
 * its tiles and queues its animals; Update moves the car until its x reaches the end, and Arrive
 * then clears what was taken. In between, the tiles wait in the board's path and the animals in
 * eff.
 */
#include "effects/CarController.h"

#include "board/Block.h"
#include "board/BoardManager.h"
#include "board/BoardSound.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "round/RoundState.h"

namespace tumbleton {

void CarController::Awake() {
    timeConditionActive = 2;
    type = BlockType::Strawberry;
    Show(false);
}

void CarController::CheckRunConditon(BlockType kind) {
    CountSameKind(kind, currentTime);
}

void CarController::SetRun() {
    BoardManager* board = BoardManager::instance.Get();
    if (!board) return;
    RoundState::Set(GameState::EFFECT);
    // The draw stops below the top row.
    row_ = engine::Random::Range(0, board->height - 1);
    const std::vector<engine::Ref<Block>> tiles = board->GetRow(row_);
    if (tiles.empty()) {
        // EFFECT is already set and no run will follow to end it, so the round is put back here.
        RoundState::Set(GameState::PLAYING);
        return;
    }
    start = CellPosition(row_, 0);
    // The check for an empty row above keeps this column from being -1.
    end = CellPosition(row_, static_cast<int>(tiles.size()) - 1);
    const float depth = gameObject().position().z;
    gameObject().SetPosition({start.x, start.y, depth});
    isRunning = true;
    Show(true);
    PlayBoardSfx(SFX::MAYCAY);
    // Each firing gets its own chain, so animals of an earlier run are not queued again.
    eff = std::make_shared<SpecialBlockEffect>(*board);
    TakeArea(tiles, eff.get());
}

void CarController::Update() {
    if (!isRunning) return;
    engine::SceneObject& car = gameObject();
    engine::Vector3 at = car.position();
    if (at.x < end.x) {
        at.x += Speed * engine::Time::deltaTime;
        car.SetPosition(at);
        return;
    }
    Arrive();
}

void CarController::Arrive() {
    // Cleared first so that later updates return early and the row is cleared once per run.
    isRunning = false;
    ClearPath(eff);
    currentTime = 0;
    Show(false);
}

}  // namespace tumbleton
