#include "board/EventController.h"

#include <memory>

#include "board/Block.h"
#include "board/BoardManager.h"
#include "effects/ItemEffect.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "round/GameManager.h"

namespace {
constexpr const char* BlockingTag = "BlockingMaterial";  // colliders laid over the board to swallow touches
constexpr const char* NormalTag = "NormalBlock";
constexpr const char* SpecialTag = "SpecialBlock";
}  // namespace

void EventController::Update() {
    if (!GameManager::instance || GameManager::instance->gameState != GameState::PLAYING) return;
    if (engine::Input::GetMouseButtonDown() && !Pressed()) return;
    if (engine::Input::GetMouseButton() && !Held()) return;
    if (engine::Input::GetMouseButtonUp()) Released();
}

bool EventController::Pressed() {
    const Touch touch = Touched("Get component Block false");
    if (touch.swallowed) return false;
    if (touch.block && touch.hit->tag() == SpecialTag) FireSpecialBlock(*touch.block);
    return true;
}

void EventController::FireSpecialBlock(Block& block) {
    if (!BoardManager::instance) return;
    // The chain keeps itself alive through the animations and the observer list it joins.
    auto chain = std::make_shared<SpecialBlockEffect>(*BoardManager::instance);
    block.SetState(BlockState::Selected);
    chain->Effect(&block);
}

bool EventController::Held() {
    const Touch touch = Touched("Get component NormalBlock false");
    if (touch.swallowed) return false;
    if (touch.block && touch.hit->tag() == NormalTag && BoardManager::instance)
        BoardManager::instance->AddBlockToPath(*touch.block);
    return true;
}

void EventController::Released() {
    BoardManager* board = BoardManager::instance.Get();
    if (!board) return;
    Block::observers.clear();
    // A path of one kind goes to the item handler, so the equipped item can count it. A scene without
    // one reports every clear to the round, which is what the item handler ends with as well.
    if (board->CheckSameTypeInPath() && ItemEffect::instance) {
        ItemEffect::instance->type = board->path.front()->type;
        Block::AddObserver(*ItemEffect::instance);
    } else if (GameManager::instance) {
        Block::AddObserver(*GameManager::instance);
    }
    Block::PrepareEatBlock();
    board->EatBlocks(EatType::NormalEat);
}

EventController::Touch EventController::Touched(const char* noTileLine) {
    Touch touch;
    touch.hit = HitTest();
    if (!touch.hit) return touch;
    if (touch.hit->tag() == BlockingTag) {
        touch.swallowed = true;
        return touch;
    }
    touch.block = touch.hit->gameObject().GetComponent<Block>();
    if (!touch.block) {
        engine::Log::Debug(noTileLine);
        touch.swallowed = true;
    }
    return touch;
}

engine::Collider2D* EventController::HitTest() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    return engine::Physics2D::OverlapPoint(world.xy());
}
