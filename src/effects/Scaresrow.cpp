#include "effects/Scaresrow.h"

#include "board/BoardSound.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace tumbleton {

namespace {
constexpr int PathsPerFiring = 3;
// It stands a little right of its cell and one cell up, in front of the tiles.
constexpr engine::Vector3 BesideCell{0.3777143f, 0.9442858f, 0};
constexpr float Depth = -3;
}  // namespace

void Scaresrow::Awake() {
    timeConditionActive = PathsPerFiring;
    type = BlockType::Sun;  // not consulted: every kind counts
    BindEvent("Finish", [this] { Finish(); });
    Show(false);
}

void Scaresrow::CheckRunConditon(BlockType) {
    ++currentTime;
    if (currentTime == timeConditionActive) SetRun();
}

void Scaresrow::SetRun() {
    if (!FireAtRandomCell(eff, row_, col_)) return;
    const engine::Vector3 at = CellPosition(row_, col_) + BesideCell;
    gameObject().SetPosition({at.x, at.y, Depth});
    TakeArea(CellsAround(row_, col_, false), eff.get());
    Show(true);
    Restart(GetComponent<engine::Animator>());
    PlayBoardSfx(SFX::BUNHIN);
}

void Scaresrow::Finish() {
    Show(false);
    ClearPath(eff);
    currentTime = 0;
}

}  // namespace tumbleton
