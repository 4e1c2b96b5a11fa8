#include "board/EventController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "board/Block.h"
#include "board/BoardGeometry.h"
#include "board/BoardManager.h"
#include "effects/ItemEffect.h"
#include "effects/SpecialBlockEffect.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Focus.h"
#include "round/RoundState.h"
#include "round/RoundTally.h"
#include "round/ScoreCalculator.h"
#include "social/RankingController.h"

namespace tumbleton {

namespace {
constexpr const char* BlockingTag = "BlockingMaterial";  // colliders laid over the board to swallow touches
constexpr const char* NormalTag = "NormalBlock";
constexpr const char* SpecialTag = "SpecialBlock";
// Steps of a quarter tile: a tile's touch circle is most of its cell wide, so no tile the finger
// crosses is stepped over, and a stroke along a diagonal does not graze the tiles beside it.
constexpr float WalkStepInCells = 0.25f;
// The cursor's ring is drawn over the tiles' faces (which draw at order 3).
constexpr int CursorOrder = 6;
// Colliders farther from a walked stretch than their reach and this much cannot be hit on it.
constexpr float NearStretchInCells = 0.25f;
}  // namespace

void EventController::OnResult() {
    if (ScoreCalculator::instance)
        RankingController::instance().ReportScore(ScoreCalculator::instance->GetScore());
}

void EventController::OnEnable() {
    engine::Focus::WorldTakesKeys(&gameObject().scene());
}

void EventController::OnDisable() {
    engine::Focus::WorldTakesKeys(nullptr);
}

void EventController::Update() {
    for (const engine::PointerSample& s : engine::Input::pointerSamples())
        if (s.phase != engine::PointerPhase::Up) ShowCursor(false);
    if (!RoundState::IsPlaying()) return;
    UpdatePointer();
    if (RoundState::IsPlaying()) FollowKeys();
}

void EventController::UpdatePointer() {
    const auto& samples = engine::Input::pointerSamples();
    if (samples.empty()) {
        // A finger held still keeps offering what is under it.
        if (engine::Input::GetMouseButton() && !engine::Input::pointerOverUi())
            Held(engine::Input::mousePosition());
        return;
    }
    for (size_t i = 0; i < samples.size(); ++i) {
        // A release or a tap on an animal leaves PLAYING: the rest of the tick's samples are not seen.
        if (!RoundState::IsPlaying()) return;
        const engine::PointerSample sample = samples[i];
        if (!sample.overUi) Follow(sample);
    }
}

void EventController::Follow(const engine::PointerSample& sample) {
    switch (sample.phase) {
        case engine::PointerPhase::Down:
            if (Pressed(sample.position) && RoundState::IsPlaying()) Held(sample.position);
            break;
        case engine::PointerPhase::Move:
            // A mouse moving with no button down selects nothing.
            if (sample.held) Walk(sample.from, sample.position);
            break;
        case engine::PointerPhase::Up:
            Walk(sample.from, sample.position);
            Released();
            break;
    }
}

bool EventController::Pressed(engine::Vector2 at) {
    const Touch touch = Touched(at, "Get component Block false");
    if (touch.swallowed) return false;
    if (touch.block && touch.hit->tag() == SpecialTag) FireSpecialBlock(*touch.block);
    return true;
}

void EventController::FireSpecialBlock(Block& block) {
    if (!BoardManager::instance) return;
    // The chain keeps itself alive through the animations and the observer list it joins.
    auto chain = std::make_shared<SpecialBlockEffect>(*BoardManager::instance);
    block.SetState(BlockState::Selected);
    RoundTally::Tapped();
    chain->Effect(&block);
}

bool EventController::Held(engine::Vector2 at, const engine::StretchHits* near) {
    const Touch touch = Touched(at, "Get component NormalBlock false", near);
    if (touch.swallowed) return false;
    if (touch.block && touch.hit->tag() == NormalTag && BoardManager::instance)
        BoardManager::instance->AddBlockToPath(*touch.block);
    return true;
}

void EventController::Walk(engine::Vector2 from, engine::Vector2 to) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !BoardManager::instance) return;
    // The step is measured in the world, where the tiles are.
    const engine::Vector2 a = camera->ScreenToWorldPoint(from).xy();
    const engine::Vector2 b = camera->ScreenToWorldPoint(to).xy();
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    const float step = BoardManager::instance->blockSize * WalkStepInCells;
    const int steps = step > 0 ? std::max(1, static_cast<int>(std::ceil(length / step))) : 1;
    // The tiles along the way are picked once for all the steps; a tile selected on the way pops
    // (grows) by far less than the quarter of a cell kept as a margin.
    const engine::StretchHits near(a, b, BoardManager::instance->blockSize * NearStretchInCells);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // A point over a blocking cover is swallowed on its own; the finger goes on beyond it.
        Held({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, &near);
    }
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
    } else if (BlockObserver* round = RoundState::Observer()) {
        Block::AddObserver(*round);
    }
    Block::PrepareEatBlock();
    board->EatBlocks(EatType::NormalEat);
}

EventController::Touch EventController::Touched(engine::Vector2 at, const char* noTileLine,
                                                const engine::StretchHits* near) {
    Touch touch;
    touch.hit = HitTest(at, near);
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

void EventController::FollowKeys() {
    const std::optional<engine::DirectionKeys::Step> step = keys_.Next();
    const bool confirm = engine::Input::GetKeyDown(engine::Key::Confirm);
    if (!step && !confirm) return;
    BoardManager* board = BoardManager::instance.Get();
    if (!board) return;
    // A path the keys began may have been let go of meanwhile (a finger lifted on the board).
    if (keyPath_ && board->path.empty()) keyPath_ = false;
    if (!cursorShown_) {
        ShowCursor(true);  // the first key shows where the cursor is, and moves nothing yet
        return;
    }
    if (step) MoveCursor(step->dx, step->dy);
    if (confirm && RoundState::IsPlaying()) ConfirmAtCursor();
}

void EventController::MoveCursor(int dx, int dy) {
    const int row = std::clamp(cursorRow_ + dy, 0, BoardSide - 1);
    const int col = std::clamp(cursorCol_ + dx, 0, BoardSide - 1);
    if (row == cursorRow_ && col == cursorCol_) return;
    cursorRow_ = row;
    cursorCol_ = col;
    ShowCursor(true);
    if (!keyPath_) return;
    // The cell entered is offered to the path as the finger's hold step offers what is under it.
    Block* block = BoardManager::instance->GetBlock(row, col);
    if (block && block->gameObject().tag == NormalTag) BoardManager::instance->AddBlockToPath(*block);
}

void EventController::ConfirmAtCursor() {
    BoardManager& board = *BoardManager::instance;
    if (keyPath_) {
        keyPath_ = false;
        Released();
        return;
    }
    Block* block = board.GetBlock(cursorRow_, cursorCol_);
    if (!block) return;
    if (block->gameObject().tag == SpecialTag) {
        FireSpecialBlock(*block);
    } else if (block->gameObject().tag == NormalTag) {
        keyPath_ = true;
        board.AddBlockToPath(*block);
    }
}

void EventController::ShowCursor(bool shown) {
    if (!shown && !cursorShown_) return;
    cursorShown_ = shown;
    engine::SceneObject& art = CursorArt();
    art.SetActive(shown);
    if (shown && BoardManager::instance) {
        const engine::Vector3 at = BoardManager::instance->CellPosition(cursorRow_, cursorCol_);
        art.localPosition = {at.x, at.y, at.z - 0.05f};
    }
}

engine::SceneObject& EventController::CursorArt() {
    if (cursorArt_) return *cursorArt_;
    engine::SceneObject& art = gameObject().scene().CreateObject("BoardCursor");
    // Four bars round the cell, a dark band outside a white one, over the tiles and their faces: the
    // cell shows on any tile colour and the tile stays readable inside the ring.
    const float side = CellSize * 0.98f;
    const auto band = [&](float thickness, engine::Color color, int order) {
        for (int i = 0; i < 4; ++i) {
            auto& bar = gameObject().scene().CreateObject("CursorBar", &art);
            const bool across = i < 2;
            const float off = (side - thickness) / 2 * (i % 2 == 0 ? 1.f : -1.f);
            bar.localPosition = across ? engine::Vector3{0, off, 0} : engine::Vector3{off, 0, 0};
            auto& sprite = bar.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = engine::Sprite::RoundBar(color);
            sprite.size = across ? engine::Vector2{side, thickness} : engine::Vector2{thickness, side};
            sprite.sortingOrder = order;
        }
    };
    band(CellSize * 0.12f, engine::Color::Hex(0x1a1030), CursorOrder);
    band(CellSize * 0.05f, engine::Color::White(), CursorOrder + 1);
    cursorArt_ = art;
    return art;
}

engine::Collider2D* EventController::HitTest(engine::Vector2 at, const engine::StretchHits* near) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Vector2 world = camera->ScreenToWorldPoint(at).xy();
    return near ? near->OverlapPoint(world) : engine::Physics2D::OverlapPoint(world);
}

}  // namespace tumbleton
