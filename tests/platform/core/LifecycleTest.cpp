/*
 * Steps the engine one tick at a time and checks the order in which components, routines, systems
 * and scene changes take effect. Test components and system callbacks append names to the shared
 * list calls, and the tests compare that list as a whole, so an extra or misplaced hook fails as
 * surely as a missing one. Scenes come from builder lambdas passed to Load, and the tests then
 * advance them with Engine::Tick or core.Step. The routine tests read frame numbers from marks
 * kept by the component itself. The last test stands apart and checks the seeded random generator
 * without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

using namespace tumbleton;

namespace {

using namespace engine;

// Outlives the single test, so the fixture empties it in SetUp; tests also clear it midway to look
// at one tick alone.
std::vector<std::string> calls;

// Records every lifecycle hook it receives, with its name.
class Counting final : public Component {
public:
    explicit Counting(std::string n) : label(std::move(n)) {}
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
    std::string label;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    static Scene& Load(const std::string& name, Engine::SceneBuilder builder) {
        return harness::TestCore::LoadScene(name, std::move(builder));
    }

    harness::TestCore core;
};

TEST_F(EngineTest, AwakeBeforeStartBeforeFirstUpdateAndStartOnlyWhenActive) {
    Scene& scene = Load("Test", [](Scene& s) {
        // Hooks wait until the builder returns: b gets its component while still active, yet it is
        // switched off before the builder ends and so records nothing.
        s.CreateObject("a").AddComponent<Counting>("a");
        auto& b = s.CreateObject("b");
        b.AddComponent<Counting>("b");
        b.SetActive(false);
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Engine::Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    calls.clear();
    scene.FindIncludingInactive("b")->SetActive(true);
    Engine::Tick();
    // b.Start comes ahead of a.Update because waiting Starts run before the frame's Updates, not
    // each just before its own component's Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update"}));
    EXPECT_TRUE(Log::Contains("Scene loaded: Test"));
}

TEST_F(EngineTest, DestroyedObjectReadsMissingAtOnceAndIsGoneAtTheEndOfTheFrame) {
    Scene& scene = Load("Test", [](Scene& s) { s.CreateObject("a").AddComponent<Counting>("a"); });
    SceneObject* a = scene.Find("a");
    Ref<SceneObject> handle(a);
    Ref<Counting> component(a->GetComponent<Counting>());
    Engine::Tick();
    calls.clear();
    scene.Destroy(*a);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(scene.objects().size(), 1u);  // still there until the flush
    Engine::Tick();
    EXPECT_EQ(scene.objects().size(), 0u);
    // The list was cleared after the first tick, so this also shows that a destroyed object gets
    // no further Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

class Waiter final : public Component {
public:
    std::vector<std::string> marks;
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        marks.push_back("start@" + std::to_string(Time::frameCount));
        co_await NextFrame();
        marks.push_back("next@" + std::to_string(Time::frameCount));
        co_await EndOfFrame();
        marks.push_back("eof@" + std::to_string(Time::frameCount));
        co_await WaitForSeconds(0.5f);
        marks.push_back("half@" + std::to_string(Time::frameCount));
        // Awaiting another routine resumes this one in the same tick in which the inner one
        // finishes, hence inner@33 and after-inner@33.
        co_await Inner();
        marks.push_back("after-inner@" + std::to_string(Time::frameCount));
    }
    Routine Inner() {
        co_await NextFrame();
        marks.push_back("inner@" + std::to_string(Time::frameCount));
    }
};

TEST_F(EngineTest, RoutinesResumeAtTheirTicks) {
    Scene& scene = Load("Test", [](Scene& s) { s.CreateObject("w").AddComponent<Waiter>(); });
    Waiter* w = scene.Find("w")->GetComponent<Waiter>();
    // Forty ticks leave room to spare: the last mark is due in tick 33.
    core.Step(40);
    // Started in tick 1; next frame is tick 2; end of that same frame; then 30 ticks of 1/60 s.
    EXPECT_EQ(w->marks, (std::vector<std::string>{"start@1", "next@2", "eof@2", "half@32", "inner@33",
                                                  "after-inner@33"}));
}

TEST_F(EngineTest, ScaledTimeStretchesWaitsAndTheOwnerEndsItsRoutines) {
    Scene& scene = Load("Test", [](Scene& s) { s.CreateObject("w").AddComponent<Waiter>(); });
    Waiter* w = scene.Find("w")->GetComponent<Waiter>();
    // Two ticks bring the routine past its end-of-frame mark, so the half-second wait has already
    // begun when the time scale changes.
    Engine::Tick();
    Engine::Tick();
    Time::timeScale = 0.5f;
    // At half speed a tick of 1/60 s adds 1/120 s of game time: 59 ticks make about 0.492 s, just
    // short of 0.5, and the 60th completes it.
    core.Step(59);
    EXPECT_EQ(w->marks.size(), 3u);  // half a second of game time needs 60 ticks at half speed
    Engine::Tick();
    EXPECT_EQ(w->marks.size(), 4u);
    Time::timeScale = 1;
    // The routine is now waiting inside Inner. Switching its owner off ends outer and inner
    // together, at once and without another tick.
    scene.Find("w")->SetActive(false);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

// Marks every phase of the tick it takes part in: its Update, and a routine that waits for the next
// frame and then for the end of that frame.
class PhaseMarks final : public Component {
public:
    void Start() override { StartRoutine(Run()); }
    void Update() override { calls.push_back("update"); }
    Routine Run() {
        // Has no exit of its own, so it runs until its owner is destroyed.
        for (;;) {
            co_await NextFrame();
            calls.push_back("next-frame");
            co_await EndOfFrame();
            calls.push_back("end-of-frame");
        }
    }
};

TEST_F(EngineTest, EndOfFrameRoutinesResumeAfterDrawingAndDestroyingTheOwnerEndsThem) {
    Engine::AddSystem(Engine::Phase::AfterRoutines, "test-animation",
                      [](Scene&) { calls.push_back("animation"); });
    Engine::AddSystem(Engine::Phase::Draw, "test-draw", [](Scene&) { calls.push_back("draw"); });
    Engine::SetDrawing(true);
    Scene& scene = Load("Test", [](Scene& s) { s.CreateObject("p").AddComponent<PhaseMarks>(); });
    // The first tick only starts the routine, which stops at its wait for the next frame; the
    // second is the first to show every phase.
    Engine::Tick();
    calls.clear();
    Engine::Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "next-frame", "animation", "draw", "end-of-frame"}));

    scene.Destroy(*scene.Find("p"));
    EXPECT_EQ(scene.routines().Count(), 0u);
    calls.clear();
    Engine::Tick();
    // The systems belong to the engine and not to the object, so they go on running after it is
    // destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"animation", "draw"}));
}

TEST_F(EngineTest, AsyncLoadReportsProgressOverSeveralTicksThenSwitches) {
    Engine::RegisterScene("Next", [](Scene& s) { s.CreateObject("n"); });
    int warmed = 0;
    Engine::AddPreloadStep("Next", [&] { ++warmed; });
    Load("First", [](Scene& s) { s.CreateObject("f"); });
    auto op = Engine::LoadSceneAsync("Next");
    std::vector<float> progress;
    while (!op->isDone) {
        Engine::Tick();
        // Sampled after each tick, so the last value is read once isDone is set and must be 1.
        progress.push_back(op->progress);
    }
    EXPECT_GE(progress.size(), 3u);
    // Equal neighbours pass: progress may stand still for a tick but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_EQ(warmed, 1);
    EXPECT_EQ(Engine::ActiveScene()->name(), "Next");
    EXPECT_EQ(Log::Count("Scene loaded: Next"), 1);
}

TEST_F(EngineTest, SurvivorsMoveIntoTheNextScene) {
    Engine::RegisterScene("Next", [](Scene&) {});
    Load("First", [](Scene& s) {
        auto& keep = s.CreateObject("keep");
        keep.DontDestroyOnLoad();
        s.CreateObject("child", &keep).AddComponent<Counting>("child");
        s.CreateObject("drop");
    });
    Engine::LoadScene("Next");
    // The switch happens during the tick, so the active scene is fetched only afterwards.
    Engine::Tick();
    Scene* next = Engine::ActiveScene();
    ASSERT_NE(next->Find("keep"), nullptr);
    EXPECT_NE(next->Find("keep")->Find("child"), nullptr);
    EXPECT_EQ(next->Find("drop"), nullptr);
    calls.clear();
    Engine::Tick();
    // The child survived through its parent, without a DontDestroyOnLoad of its own, and its next
    // tick is a plain Update with no new Awake or Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Update"}));
}

TEST_F(EngineTest, TemplatesWakeOnceFullyBuilt) {
    Scene& scene = Load("Test", [](Scene&) {});
    Template t{"Tile", [](SceneObject& root) {
                   root.AddComponent<Counting>("root");
                   root.scene().CreateObject("part", &root).AddComponent<Counting>("part");
                   // Recorded last in the builder, so any hook that ran during the build would
                   // show up ahead of it.
                   calls.push_back("built");
               }};
    t.Instantiate(scene, {1, 2, 0});
    t.Instantiate(scene, {3, 4, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "part.Awake",
                                               "part.OnEnable", "built", "root.Awake", "root.OnEnable",
                                               "part.Awake", "part.OnEnable"}));
    // Find returns the part of the first instance, which has no offset of its own and so sits at
    // its root's position.
    EXPECT_EQ(scene.Find("part")->position(), (Vector3{1, 2, 0}));
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    Random::Seed(7);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 6000; ++i) {
        int v = Random::Range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++seen[v];
    }
    // An even spread gives about 1000 per value; 800 leaves wide room for chance, and the fixed
    // seed makes the outcome repeatable.
    for (int n : seen) EXPECT_GT(n, 800);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Seed(7);
    int first = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
}

}  // namespace
