#include "effects/BirdEffect.h"

#include "board/Block.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace tumbleton {

namespace {
constexpr float ArrivalDistance = 0.1f;
}  // namespace

void BirdEffect::Update() {
    engine::SceneObject& bird = gameObject();
    if (!target) {
        Arrive();
        return;
    }
    const engine::Vector3 from = bird.position();
    const engine::Vector3 to = target->gameObject().position();
    if ((to - from).Length() <= ArrivalDistance) {
        Arrive();
        return;
    }
    const float t = engine::Time::deltaTime * speed;
    bird.SetPosition(from + (to - from) * t);
    // Face the way it flies: the glyph looks left, so a bird bound to the right is mirrored.
    if (auto* sprite = bird.GetComponent<engine::SpriteRenderer>()) sprite->flipX = to.x > from.x;
}

void BirdEffect::Arrive() {
    // Hand the callback over before calling it: the report may end the effect, and it must come once.
    auto report = std::move(onDestroy);
    onDestroy = nullptr;
    if (report) report(*this);
    scene().Destroy(gameObject());
}

}  // namespace tumbleton
