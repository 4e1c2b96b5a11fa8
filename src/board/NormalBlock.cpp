#include "board/NormalBlock.h"

#include <vector>

#include "board/BoardSound.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tumbleton {

namespace {
constexpr float DestroySeconds = 3;
constexpr float JumpForce = 400;       // the jump's force; the body's gravity brings the tile down again
constexpr float JumpSideways = 0.75f;  // the largest sideways share of the jump, to the right
constexpr float SpinDegrees = -120;    // a little spin while it drops (degrees per second)
constexpr float InFront = 1;           // how much nearer than the board a cleared tile is drawn
}  // namespace

void NormalBlock::SetState(BlockState newState) {
    state = newState;
    switch (newState) {
        case BlockState::Normal:
            ChangeAnimation(RestingAnimation());
            GiveBackConnector();
            break;
        case BlockState::Selected:
            if (gameObject().IsAlive()) ChangeAnimation(BlockAnimationState::WAKEUP);
            PlayBoardSfx(SFX::HENTAI);
            break;
        case BlockState::Destroy:
            PrepareDestroy();
            FallDown(DestroySeconds);
            break;
        case BlockState::Hint:
            break;
    }
}

void NormalBlock::FallDown(float timeToDestroy) {
    StartRoutine(Fall(timeToDestroy));
}

engine::Routine NormalBlock::Fall(float time) {
    float elapsed = 0;
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (!rb) rb = gameObject().AddComponent<engine::Body2D>();
    rb->AddForce(engine::Vector2{engine::Random::Range(0.f, JumpSideways), 1} * JumpForce);
    // In front of the tiles that stay, so it jumps out of the board rather than between its tiles.
    engine::Vector3 at = gameObject().position();
    at.z -= InFront;
    gameObject().SetPosition(at);
    rb->angularVelocity = SpinDegrees;
    // The tile's face and the square it sits on fade together.
    const std::vector<engine::SpriteRenderer*> sprites =
        gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
    const std::vector<engine::Ref<engine::SpriteRenderer>> faded(sprites.begin(), sprites.end());
    for (;;) {
        if (elapsed >= time) {
            scene().Destroy(gameObject());
            co_return;
        }
        elapsed += engine::Time::deltaTime;
        for (const auto& sprite : faded) {
            if (!sprite) continue;
            engine::Color color = sprite->color;
            if (color.a > 0) color.a -= engine::Time::deltaTime / time;
            sprite->color = color;
        }
        co_await engine::EndOfFrame();
    }
}

}  // namespace tumbleton
