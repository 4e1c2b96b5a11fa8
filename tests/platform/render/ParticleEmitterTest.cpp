#include <gtest/gtest.h>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleEmitter.h"

using namespace tumbleton;

namespace {

using namespace engine;

class ParticleEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterScene("Trail", [](Scene&) {});
        Engine::LoadScene("Trail");
        object = &Engine::ActiveScene()->CreateObject("Finger");
        emitter = &object->AddComponent<ParticleEmitter>();
        emitter->ratePerSecond = 60;
        emitter->startSize = 0.25f;
        emitter->lifetime = 0.5f;
        emitter->speed = 0;
    }
    harness::TestCore core;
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
    core.Step(10);  // a still finger: one a frame at 60 per second
    EXPECT_EQ(emitter->particles().size(), 10u);
    emitter->Stop();
    core.Step(31);  // just past half a second: all have faded
    EXPECT_TRUE(emitter->particles().empty());
}

}  // namespace
