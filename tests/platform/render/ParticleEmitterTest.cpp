#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/ParticleEmitter.h"

using namespace engine;

namespace {

class ParticleEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Shutdown(true);
        Engine::RegisterScene("Trail", [](Scene&) {});
        Engine::LoadScene("Trail");
        object = &Engine::ActiveScene()->CreateObject("Finger");
        emitter = &object->AddComponent<ParticleEmitter>();
        emitter->ratePerSecond = 60;
        emitter->startSize = 0.25f;
        emitter->lifetime = 0.5f;
        emitter->speed = 0;
    }
    void TearDown() override { Engine::Shutdown(true); }
    SceneObject* object = nullptr;
    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleEmitterTest, AFastStrokeLeavesALineOfParticlesAlongTheWayItWent) {
    emitter->Play();
    Engine::Tick();                     // starts from the finger's first place
    object->localPosition = {3, 0, 0};  // three units in one frame
    Engine::Tick();
    ASSERT_GE(emitter->particles().size(), 12u);  // one per start size along the stroke, and the first
    for (const auto& p : emitter->particles()) {
        EXPECT_GE(p.position.x, 0);
        EXPECT_LE(p.position.x, 3);
        EXPECT_FLOAT_EQ(p.position.y, 0);
    }
}

TEST_F(ParticleEmitterTest, ParticlesLiveTheirLifetimeAndStopEndsEmission) {
    emitter->Play();
    for (int i = 0; i < 10; ++i) Engine::Tick();  // a still finger: one a frame at 60 per second
    EXPECT_EQ(emitter->particles().size(), 10u);
    emitter->Stop();
    for (int i = 0; i < 31; ++i) Engine::Tick();  // just past half a second: all have faded
    EXPECT_TRUE(emitter->particles().empty());
}

}  // namespace
