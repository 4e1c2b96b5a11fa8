/*
 * Carries one sweep from its random cell to the clear. SetRun draws the cell, hands its square to
 * the chain and starts the animation; the animation's events only raise the count, and Update,
 * once it sees enough of them, ends the sweep and clears.
 */
#include "effects/Scythe.h"

#include "board/BoardSound.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

namespace {
constexpr int EventsPerSweep = 2;  // the sweep's second event ends it
}  // namespace

void Scythe::Awake() {
    timeConditionActive = 2;
    type = BlockType::Tomato;
    BindEvent("Count", [this] { Count(); });
    Show(false);
}

void Scythe::CheckRunConditon(BlockType kind) {
    engine::Log::Debug("asda");
    CountSameKind(kind, currentTime);
}

void Scythe::SetRun() {
    if (!FireAtRandomCell(eff, row_, col_)) return;
    const engine::Vector3 at = CellPosition(row_, col_);
    gameObject().SetPosition({at.x, at.y, gameObject().position().z});
    TakeArea(CellsAround(row_, col_, true), eff.get());
    Show(true);
    Restart(GetComponent<engine::Animator>());
    PlayBoardSfx(SFX::LUOIHAI);
    isRunning = true;
    count = 0;
}

void Scythe::Count() {
    ++count;
}

void Scythe::Update() {
    // Events that arrive while no sweep runs are counted but clear nothing, since SetRun starts
    // again from zero.
    if (!isRunning || count < EventsPerSweep) return;
    isRunning = false;
    Show(false);
    count = 0;
    ClearPath(eff);
    currentTime = 0;
}

}  // namespace tumbleton
