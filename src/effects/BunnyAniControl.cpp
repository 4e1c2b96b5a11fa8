#include "effects/BunnyAniControl.h"

#include "board/Block.h"
#include "board/BoardManager.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void BunnyAniControl::Awake() {
    gameObject().SetActive(false);
}

void BunnyAniControl::SetRun(std::shared_ptr<SpecialBlockEffect> chain) {
    engine::SceneObject* tile = gameObject().parent();
    parent = tile ? tile->GetComponent<Block>() : nullptr;
    if (parent) {
        BoardManager* board = BoardManager::instance;
        const std::vector<engine::Ref<Block>> row =
            board ? board->GetRow(parent->y) : std::vector<engine::Ref<Block>>{};
        start = !row.empty() && row.front() ? row.front()->gameObject().position().xy() : RowEnd(0);
        end = !row.empty() && row.back() ? row.back()->gameObject().position().xy()
                                         : RowEnd(static_cast<int>(row.size()) - 1);
    } else {
        start = end = gameObject().position().xy();
    }
    const float depth = gameObject().position().z;
    gameObject().SetPosition({start.x, start.y, depth});
    running = true;
    effect = std::move(chain);
}

engine::Vector2 BunnyAniControl::RowEnd(int col) const {
    BoardManager* board = BoardManager::instance;
    if (!board || !parent) return gameObject().position().xy();
    return board->gameObject().position().xy() + board->ToScreen(parent->y, col);
}

void BunnyAniControl::Update() {
    engine::SceneObject& bunny = gameObject();
    engine::Vector3 at = bunny.position();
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
