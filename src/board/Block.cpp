/*
 * Runs a tile's fall and counts landings across the whole board, beside the tile's matching rules,
 * animation, voice and path connector. A caller sets the target with SetDerection or MoveDown and
 * then calls SetMove; Update lowers the tile tick by tick until Land snaps it into place. The
 * static counters tie the tiles together: the landing that completes the current clear's count
 * runs NotifyLandedNow.
 */
#include "board/Block.h"

#include <cstdlib>

#include "board/BoardAssets.h"
#include "board/BoardSound.h"
#include "board/LineRender.h"
#include "board/LineRenderPooling.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "round/ComboManager.h"
#include "round/RoundState.h"

namespace tumbleton {

namespace {
constexpr float FallStep = 0.3f;  // world units per tick: the same drop speed at any frame rate

// Each kind's voice is in the board's data; a value without a kind there says the fallback voice.
BLOCKSOUND VoiceOf(BlockType type) {
    const tumbleton::TileKind* kind = tumbleton::BoardAssets::Shared().Find(type);
    return kind ? kind->voice : BLOCKSOUND::DEFAULT;
}
}  // namespace

bool Block::IsSameType(const Block& block) const {
    return CheckSameType(type, block.type);
}

bool Block::CheckSameType(BlockType t1, BlockType t2) {
    // The relation does not carry over from pair to pair: Apple matches Sun and Sun matches Corn,
    // yet Apple does not match Corn.
    return t1 == BlockType::Sun || t1 == t2 || t2 == BlockType::Sun;
}

bool Block::IsNear(const Block& another) const {
    return std::abs(x - another.x) <= 1 && std::abs(y - another.y) <= 1;
}

bool Block::IsSpecialBlock(BlockType t) {
    return t == BlockType::Bird || t == BlockType::Bunny || t == BlockType::Puppy;
}

bool Block::IsSpecialBlock(const Block& block) {
    return IsSpecialBlock(block.type);
}

// Call it once per fall: every call raises numBlock, while a landing raises numHandled by one, so
// a second call in mid-air would keep the two counts from meeting.
void Block::SetMove() {
    isMoving = true;
    gravity = FallStep;
    movingFor = clearSerial;
    ++numBlock;
}

void Block::SetDerection(engine::Vector3 target) {
    direction = target;
}

void Block::MoveDown() {
    direction.y -= diff;
}

void Block::DrawLine(const Block& newBlock) {
    if (!lineRender) lineRender = LineRenderPooling::TakeLineRender();
    if (lineRender) lineRender->DrawLine(CheckBlockTrend(newBlock), gameObject().position());
}

Trend Block::CheckBlockTrend(const Block& block) const {
    const Block& a = *this;
    const Block& b = block;
    if (b.x == a.x && a.y == b.y + 1) return Trend::Top;
    if (b.x == a.x && b.y == a.y + 1) return Trend::Bottom;
    if (a.x == b.x + 1 && a.y == b.y) return Trend::Left;
    if (b.x == a.x + 1 && a.y == b.y) return Trend::Right;
    if (a.x == b.x + 1 && a.y == b.y + 1) return Trend::BottomLeft;
    if (a.x == b.x + 1 && b.y == a.y + 1) return Trend::TopLeft;
    if (b.x == a.x + 1 && a.y == b.y + 1) return Trend::BottomRight;
    // Also reached by a pair that is not adjacent, so the answer has meaning for neighbouring
    // tiles alone.
    return Trend::TopRight;
}

void Block::ChangeAnimation(BlockAnimationState state) {
    if (!anim) {
        engine::Log::Debug("Animation null!");
        return;
    }
    SetFalseAll();
    wakeup = state == BlockAnimationState::WAKEUP;
    sleep = state == BlockAnimationState::SLEEP;
    excited = state == BlockAnimationState::EXCITED;
    anim->SetBool("Excited", excited);
    anim->SetBool("Sleep", sleep);
    anim->SetBool("WakeUp", wakeup);
}

void Block::SetFalseAll() {
    excited = sleep = wakeup = false;
}

BlockAnimationState Block::RestingAnimation() {
    const bool combo = ComboManager::instance && ComboManager::instance->isCombo;
    return combo ? BlockAnimationState::EXCITED : BlockAnimationState::SLEEP;
}

void Block::GiveBackConnector() {
    if (!lineRender) return;
    lineRender->UnUsed();
    lineRender.Reset();
}

void Block::PrepareDestroy() {
    if (isMoving) engine::Log::Debug("Dang chay anh oi");
    PlaySoundForBlockType();
    SetState(BlockState::Normal);
}

void Block::PlaySoundForBlockType() const {
    PlayBoardVoice(VoiceOf(type));
}

void Block::PrepareEatBlock() {
    numBlock = 0;
    numHandled = 0;
    ++clearSerial;
}

void Block::Notify() {
    // An observer may start the next clear and refill the list; walk the list as it was.
    const std::vector<ObserverHandle> current = observers;
    for (const ObserverHandle& entry : current)
        if (BlockObserver* observer = entry.Get()) observer->Execute();
}

void Block::Awake() {
    anim = GetComponent<engine::Animator>();
    if (!anim) engine::Log::Debug("Chua gan animation cho block!");
    direction = gameObject().position();
}

void Block::Update() {
    // Land resets the target to zero, so without this test a resting tile above world height 0
    // would sink again.
    if (!isMoving) return;
    engine::SceneObject& object = gameObject();
    engine::Vector3 at = object.position();
    if (at.y > direction.y) {
        // The last step may pass the target by less than 0.3, and the next tick corrects it. A
        // fall of one row to height 0 goes 0.944, 0.644, 0.344, 0.044, -0.256, and on the fifth
        // tick Land sets 0.
        at.y -= gravity;
        object.SetPosition(at);
        return;
    }
    Land();
}

void Block::Land() {
    engine::SceneObject& object = gameObject();
    gravity = 0;
    engine::Vector3 at = object.position();
    at.y = direction.y;
    object.SetPosition(at);
    direction = {0, 0, 0};
    // Cleared before the observers run, so they find this tile at rest and may start it falling
    // again.
    isMoving = false;
    if (movingFor != clearSerial) return;
    ++numHandled;
    // All tiles of a clear must be set moving before the first of them lands, or an early landing
    // could make the counts equal too soon.
    if (numBlock == numHandled) NotifyLandedNow();
}

void Block::NotifyLandedNow() {
    RoundState::Set(GameState::PLAYING);
    Notify();
}

}  // namespace tumbleton
