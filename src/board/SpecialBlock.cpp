#include "board/SpecialBlock.h"

#include "board/BoardSound.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleEmitter.h"

namespace tumbleton {

namespace {
constexpr float PuffBurstSeconds = 0.1f;  // how long the puff emits
constexpr float PuffLifetime = 0.45f;     // how long each of its wisps lasts

// The puff an animal vanishes in: a short burst of pale wisps where it stood, gone once they have faded.
class VanishPuff final : public engine::Component {
public:
    void Start() override { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        auto* wisps = GetComponent<engine::ParticleEmitter>();
        wisps->Play();
        co_await engine::WaitForSeconds(PuffBurstSeconds);
        wisps->Stop();
        co_await engine::WaitForSeconds(PuffLifetime);
        scene().Destroy(gameObject());
    }
};

void Puff(engine::Scene& scene, engine::Vector3 at) {
    auto& puff = scene.CreateObject("VanishPuff");
    puff.SetPosition(at);
    auto& wisps = puff.AddComponent<engine::ParticleEmitter>();
    wisps.color = engine::Color{0.96f, 0.94f, 0.9f, 0.85f};
    wisps.ratePerSecond = 180;
    wisps.lifetime = PuffLifetime;
    wisps.startSize = 0.42f;
    wisps.speed = 1.1f;
    wisps.sortingOrder = 4;  // over the board's tiles
    wisps.decorative = true;
    puff.AddComponent<VanishPuff>();
}
}  // namespace

void SpecialBlock::SetState(BlockState state) {
    isWakeUp = false;
    isSleep = false;
    switch (state) {
        case BlockState::Normal:
            GiveBackConnector();
            ChangeAnimation(RestingAnimation());
            break;
        case BlockState::Selected:
            ChangeAnimation(BlockAnimationState::WAKEUP);
            PlayBoardSfx(SFX::HENTAI);
            break;
        case BlockState::Destroy:
            PrepareDestroy();
            Puff(scene(), gameObject().position());
            scene().Destroy(gameObject());
            break;
        case BlockState::Hint:
            break;
    }
}

}  // namespace tumbleton
