#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

using namespace engine;

namespace {

class CountingTarget final : public Component {
public:
    int counts = 0;
    void Awake() override { BindEvent("Count", [this] { ++counts; }); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Shutdown(true);
        Animator::InstallSystem();
        Engine::RegisterScene("Anim", [](Scene&) {});
        Engine::LoadScene("Anim");
    }
    void TearDown() override { Engine::Shutdown(true); }
    Scene& scene() { return *Engine::ActiveScene(); }
};

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimeAndKeyframesInterpolate) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->Track("", AnimProperty::ScaleXY, {{0, 1}, {1, 2}});
    clip->AddEvent(0.5f, "Count").AddEvent(1.0f, "Count");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Grow", clip);

    auto& object = scene().CreateObject("o");
    auto& target = object.AddComponent<CountingTarget>();
    object.AddComponent<Animator>().controller = ctl;

    for (int i = 0; i < 29; ++i) Engine::Tick();
    EXPECT_EQ(target.counts, 0);
    Engine::Tick();  // 30 ticks = 0.5 s
    EXPECT_EQ(target.counts, 1);
    EXPECT_NEAR(object.localScale.x, 1.5f, 0.02f);
    for (int i = 0; i < 60; ++i) Engine::Tick();  // past the end: the last event fires once, the pose holds
    EXPECT_EQ(target.counts, 2);
    EXPECT_FLOAT_EQ(object.localScale.x, 2.0f);
}

TEST_F(AnimatorTest, BooleanParametersChooseTheState) {
    auto still = std::make_shared<AnimationClip>();
    still->Track("", AnimProperty::Rotation, {{0, 0}});
    auto spin = std::make_shared<AnimationClip>();
    spin->loop = true;
    spin->Track("", AnimProperty::Rotation, {{0, 0}, {1, 360}});
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Still", still).AddState("Spin", spin);
    ctl->AddTransition("Spin", "Spinning", true).AddTransition("Still", "Spinning", false);

    auto& object = scene().CreateObject("o");
    auto& animator = object.AddComponent<Animator>();
    animator.controller = ctl;
    Engine::Tick();
    EXPECT_EQ(animator.currentState(), "Still");
    animator.SetBool("Spinning", true);
    Engine::Tick();
    EXPECT_EQ(animator.currentState(), "Spin");
    for (int i = 0; i < 90; ++i) Engine::Tick();  // loops past its length
    EXPECT_GT(object.localRotation, 0);
    EXPECT_LT(object.localRotation, 360);
    EXPECT_TRUE(animator.HasParameter("Spinning"));
    EXPECT_FALSE(animator.HasParameter("Flying"));
}

}  // namespace
