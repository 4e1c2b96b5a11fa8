/*
 * Plays animation clips tick by tick and compares the poses, events and states they give with
 * values worked out by hand. The tests build a clip in code, put it in a controller's state and
 * give that controller to an Animator on an object in an otherwise empty scene. Time is counted in
 * engine ticks at 60 a second, so 30 ticks are half a second, and poses between two keys are
 * expected on a straight line. Tolerances leave room for about one tick of drift. The forced
 * accessibility settings are shared by the whole process, so the test that changes them has to put
 * them back.
 */
#include <gtest/gtest.h>

#include "harness/TestCore.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/device/Accessibility.h"
#include "platform/render/SpriteRenderer.h"

using namespace tumbleton;

namespace {

using namespace engine;

// Counts the clip events named Count. It binds the name when it awakes and sits on the same object
// as the Animator that fires them.
class CountingTarget final : public Component {
public:
    int counts = 0;
    void Awake() override {
        BindEvent("Count", [this] { ++counts; });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The core member is already built when this runs. The animator system goes in before the
        // scene loads, so it is there for the first tick.
        Animator::InstallSystem();
        Engine::RegisterScene("Anim", [](Scene&) {});
        Engine::LoadScene("Anim");
    }
    Scene& scene() { return *Engine::ActiveScene(); }
    harness::TestCore core;
};

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimeAndKeyframesInterpolate) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    // An empty path means the Animator's own object. The scale grows from 1 to 2 over the second.
    clip->Track("", AnimProperty::ScaleXY, {{0, 1}, {1, 2}});
    clip->AddEvent(0.5f, "Count").AddEvent(1.0f, "Count");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Grow", clip);

    auto& object = scene().CreateObject("o");
    auto& target = object.AddComponent<CountingTarget>();
    object.AddComponent<Animator>().controller = ctl;

    // 29 ticks are about 0.483 s, just short of the event at 0.5 s; the single tick after them
    // reaches it.
    core.Step(29);
    EXPECT_EQ(target.counts, 0);
    Engine::Tick();  // 30 ticks = 0.5 s
    EXPECT_EQ(target.counts, 1);
    EXPECT_NEAR(object.localScale.x, 1.5f, 0.02f);
    core.Step(60);  // past the end: the last event fires once, the pose holds
    EXPECT_EQ(target.counts, 2);
    EXPECT_FLOAT_EQ(object.localScale.x, 2.0f);
}

TEST_F(AnimatorTest, WithReducedMotionADecorativeTrackRestsInItsLastPoseAndTheClipKeepsItsTiming) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->loop = true;
    // Rises to 1.2 halfway and ends at 1.1, so the peak and the last pose can be told apart.
    clip->Decorative("", AnimProperty::ScaleXY, {{0, 1}, {0.5f, 1.2f}, {1, 1.1f}});
    clip->Track("", AnimProperty::PositionY, {{0, 0}, {1, 2}});
    clip->AddEvent(0.5f, "Count");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Breathe", clip);
    for (const bool reduced : {false, true}) {
        Accessibility::ForceForRun(reduced, false);
        auto& object = scene().CreateObject("o");
        auto& target = object.AddComponent<CountingTarget>();
        object.AddComponent<Animator>().controller = ctl;
        // Half a second in, full motion is at the peak of 1.2, while reduced motion rests at the
        // last key, 1.1. The plain track is halfway from 0 to 2 in both passes.
        core.Step(30);
        EXPECT_NEAR(object.localScale.x, reduced ? 1.1f : 1.2f, 0.01f) << reduced;
        EXPECT_NEAR(object.localPosition.y, 1.0f, 0.05f) << "what carries the game still moves";
        EXPECT_EQ(target.counts, 1) << "events keep their time";
        // 90 ticks in all are 1.5 s: the loop has wrapped and passed its event a second time.
        core.Step(60);
        EXPECT_EQ(target.counts, 2);
        // Removed before the next pass adds an object of the same name, so only one animated
        // object runs at a time.
        scene().Destroy(object);
        Engine::Tick();
    }
    // The forced setting would otherwise carry over into later tests in the same process.
    Accessibility::Reset();
}

TEST_F(AnimatorTest, AClipOfThirtyPosesASecondMovesItsDecorativeTracksOnEveryOtherTickAllOnTheSameTicks) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->loop = true;
    // 30 poses at 60 ticks a second hold each pose of the decorative track for two ticks.
    clip->posesPerSecond = 30;
    clip->Decorative("", AnimProperty::ScaleXY, {{0, 1}, {1, 2}});
    clip->Track("", AnimProperty::PositionY, {{0, 0}, {1, 1}});
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Hop", clip);
    // Two objects whose clips start a tick apart, at different points of the loop.
    auto& first = scene().CreateObject("first");
    first.AddComponent<Animator>().controller = ctl;
    Engine::Tick();
    auto& second = scene().CreateObject("second");
    auto& late = second.AddComponent<Animator>();
    late.controller = ctl;
    // Starts this clip a quarter of the way in, so its scale begins near 1.25. Together with the
    // tick between the two starts, this shows that the ticks on which poses change do not depend
    // on when a clip began.
    late.timeOffset = 0.25f;
    Engine::Tick();
    EXPECT_NEAR(second.localScale.x, 1.25f, 0.02f) << "a clip entered shows its pose at once";
    int moves = 0;
    // 20 ticks give 10 moves. Neither loop wraps in this time: the first clip ends at 22 ticks,
    // about 0.37 s, so its height rises throughout.
    for (int tick = 0; tick < 20; ++tick) {
        const float wasFirst = first.localScale.x, wasSecond = second.localScale.x;
        const float wasHeight = first.localPosition.y;
        Engine::Tick();
        const bool firstMoved = first.localScale.x != wasFirst,
                   secondMoved = second.localScale.x != wasSecond;
        EXPECT_EQ(firstMoved, secondMoved) << "tick " << tick << ": both move on the same ticks";
        EXPECT_GT(first.localPosition.y, wasHeight) << "what is not decorative moves every tick";
        moves += firstMoved ? 1 : 0;
    }
    EXPECT_EQ(moves, 10);
    // The second clip has run 21 ticks, the one at its start and the 20 of the loop: 1.25 + 0.35 =
    // 1.6.
    EXPECT_NEAR(second.localScale.x, 1.25f + 21 / 60.f, 0.02f) << "the held poses keep the clip's timing";
}

TEST_F(AnimatorTest, ColourAlphaPositionAndSpriteKeysReachAChildByItsPath) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    // The path is followed down from the Animator's object. The red track ends at 0.5 s and then
    // holds its last value while the others go on.
    clip->Track("Body/Face", AnimProperty::Alpha, {{0, 1}, {1, 0}})
        .Track("Body/Face", AnimProperty::ColorR, {{0, 0}, {0.5f, 1}})
        .Track("Body", AnimProperty::PositionY, {{0, 0}, {1, -2}})
        .Sprites("Body/Face", {{0, Sprite::Emoji("\U0001F430", "Bu", Color::White())},
                               {0.75f, Sprite::Emoji("\U0001F4A8", "Pf", Color::White())}});
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Leave", clip);

    auto& root = scene().CreateObject("Bunny");
    auto& body = scene().CreateObject("Body", &root);
    auto& face = scene().CreateObject("Face", &body).AddComponent<SpriteRenderer>();
    // Added after the clip went into the controller. Both share the same clip object, so the event
    // still fires.
    clip->AddEvent(0.75f, "Count");
    auto& target = root.AddComponent<CountingTarget>();
    root.AddComponent<Animator>().controller = ctl;

    struct Sample {
        int ticks;  // ticks run in all
        float alpha, red, y;
        const char* glyph;
        int events;  // the event at 0.75 s fires in the tick that reaches it, once
    };
    // At 15 ticks, 0.25 s, alpha has fallen to 0.75, red is half of its way to 1 and y is -0.5. At
    // 44 ticks, about 0.733 s, the sprite is still the first one, because sprite keys switch over
    // and do not blend.
    const Sample samples[] = {
        {15, 0.75f, 0.5f, -0.5f, "\U0001F430", 0},
        {44, 0.27f, 1.0f, -1.47f, "\U0001F430", 0},
        {45, 0.25f, 1.0f, -1.5f, "\U0001F4A8", 1},  // the second sprite from 0.75 s on
        {90, 0.0f, 1.0f, -2.0f, "\U0001F4A8", 1},   // the end pose holds
    };
    int ran = 0;
    for (const Sample& s : samples) {
        // Tick counts are totals, so each sample runs only the ticks still missing since the one
        // before.
        for (; ran < s.ticks; ++ran) Engine::Tick();
        EXPECT_NEAR(face.color.a, s.alpha, 0.02f) << "after " << s.ticks << " ticks";
        EXPECT_NEAR(face.color.r, s.red, 0.04f) << "after " << s.ticks << " ticks";
        EXPECT_NEAR(body.localPosition.y, s.y, 0.04f) << "after " << s.ticks << " ticks";
        EXPECT_EQ(face.sprite.glyph, s.glyph) << "after " << s.ticks << " ticks";
        EXPECT_EQ(target.counts, s.events) << "after " << s.ticks << " ticks";
    }
    EXPECT_FLOAT_EQ(root.localPosition.y, 0);  // the root's own pose is not touched by a child's track
}

TEST_F(AnimatorTest, ATrackWhoseChildIsReplacedAnimatesTheNewChild) {
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = true;
    clip->Track("Face", AnimProperty::ScaleXY, {{0, 1}, {1, 3}})
        .Track("Face", AnimProperty::Alpha, {{0, 1}, {1, 0}});
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Breathe", clip);

    auto& root = scene().CreateObject("Tile");
    scene().CreateObject("Face", &root).AddComponent<SpriteRenderer>();
    root.AddComponent<Animator>().controller = ctl;
    core.Step(15);
    scene().Destroy(*root.Find("Face"));
    core.Step(15);  // nothing to animate: no crash, nothing else touched
    EXPECT_FLOAT_EQ(root.localScale.x, 1);

    // A new object with the old name: the track has to find it by its path again and not hold on
    // to the destroyed one.
    auto& face = scene().CreateObject("Face", &root);
    auto& look = face.AddComponent<SpriteRenderer>();
    core.Step(15);  // 0.75 s into the loop
    // 45 ticks in all, so the clip's time ran on while there was no Face: 1 + 2 x 0.75 = 2.5 for
    // the scale and 1 - 0.75 = 0.25 for alpha.
    EXPECT_NEAR(face.localScale.x, 2.5f, 0.05f);
    EXPECT_NEAR(look.color.a, 0.25f, 0.02f);
}

TEST_F(AnimatorTest, BooleanParametersChooseTheState) {
    auto still = std::make_shared<AnimationClip>();
    still->Track("", AnimProperty::Rotation, {{0, 0}});
    auto spin = std::make_shared<AnimationClip>();
    spin->loop = true;
    spin->Track("", AnimProperty::Rotation, {{0, 0}, {1, 360}});
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Still", still).AddState("Spin", spin);
    // Each transition names the state to enter, the parameter and the value that leads there, so
    // Spinning alone switches both ways.
    ctl->AddTransition("Spin", "Spinning", true).AddTransition("Still", "Spinning", false);

    auto& object = scene().CreateObject("o");
    auto& animator = object.AddComponent<Animator>();
    animator.controller = ctl;
    Engine::Tick();
    EXPECT_EQ(animator.currentState(), "Still");
    animator.SetBool("Spinning", true);
    Engine::Tick();
    EXPECT_EQ(animator.currentState(), "Spin");
    // 90 ticks at 360 degrees a second would reach 540 degrees without the loop; the bounds below
    // keep the angle within one turn.
    core.Step(90);  // loops past its length
    EXPECT_GT(object.localRotation, 0);
    EXPECT_LT(object.localRotation, 360);
    EXPECT_TRUE(animator.HasParameter("Spinning"));
    EXPECT_FALSE(animator.HasParameter("Flying"));
}

}  // namespace
