/*
 * Moves the bunny across its tile's row and then reports to the chain that started it. SetRun
 * fixes both ends and places the bunny; Update advances it and, once it is across, releases the
 * chain and destroys the object. Awake deactivates the object and SetRun does not activate it
 * again.
 */
#include "effects/BunnyAniControl.h"

#include "board/Block.h"
#include "board/BoardManager.h"
#include "effects/BoardCells.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace tumbleton {

void BunnyAniControl::Awake() {
    gameObject().SetActive(false);
}

void BunnyAniControl::SetRun(std::shared_ptr<SpecialBlockEffect> chain) {
    engine::SceneObject* tile = gameObject().parent();
    parent = tile ? tile->GetComponent<Block>() : nullptr;
    const BoardManager* board = BoardManager::instance.Get();
    if (parent && board) {
        start = CellWorld(*board, parent->y, 0).xy();
        end = CellWorld(*board, parent->y, board->height - 1).xy();
    } else {
        // Without a tile or a board the run has no length, so the next Update finishes it and the
        // chain is still told.
        start = end = gameObject().position().xy();
    }
    const float depth = gameObject().position().z;
    gameObject().SetPosition({start.x, start.y, depth});
    running = true;
    effect = std::move(chain);
}

void BunnyAniControl::Update() {
    engine::SceneObject& bunny = gameObject();
    engine::Vector3 at = bunny.position();
    // An Update before SetRun would skip this branch and destroy the bunny, because running is
    // still false.
    if (at.x < end.x && running) {
        at.x += Speed * engine::Time::deltaTime;
        bunny.SetPosition(at);
        return;
    }
    running = false;
    // Let go of the chain before telling it: its clear removes this bunny with its tile.
    std::shared_ptr<SpecialBlockEffect> chain = std::move(effect);
    if (chain) chain->OnBunnyEffectDestroyed();
    scene().Destroy(bunny);
}

}  // namespace tumbleton
