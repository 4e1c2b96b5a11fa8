#include <gtest/gtest.h>

#include <string>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/core/Slot.h"

using namespace tumbleton;

namespace {

using namespace engine;

// A component of which a scene holds one; its Awake records what its own slot held by then.
class Keeper final : public Component {
public:
    static inline Slot<Keeper> instance;
    void Awake() override { sawItselfInAwake = instance == this; }
    bool sawItselfInAwake = false;
};

// The other slot name the engine fills.
class Pool final : public Component {
public:
    static inline Slot<Pool> current;
};

class SlotTest : public ::testing::Test {
protected:
    static Scene& Load(const std::string& name, Engine::SceneBuilder builder) {
        return harness::TestCore::LoadScene(name, std::move(builder));
    }
};

TEST_F(SlotTest, FilledBeforeAwakeAndTheLastAwokenWins) {
    Scene& scene = Load("Slots", [](Scene& s) {
        s.CreateObject("first").AddComponent<Keeper>();
        s.CreateObject("pool").AddComponent<Pool>();
        auto& later = s.CreateObject("later");
        later.AddComponent<Keeper>();
        later.SetActive(false);
    });
    Keeper* first = scene.Find("first")->GetComponent<Keeper>();
    ASSERT_TRUE(Keeper::instance);
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_TRUE(first->sawItselfInAwake);
    EXPECT_EQ(Pool::current, scene.Find("pool")->GetComponent<Pool>());

    // An inactive object has not woken, so its component does not hold the slot yet.
    SceneObject& later = *scene.FindIncludingInactive("later");
    later.SetActive(true);
    EXPECT_EQ(Keeper::instance, later.GetComponent<Keeper>());
    EXPECT_EQ(Keeper::instance->gameObject().name, "later");
}

TEST_F(SlotTest, EmptyFromTheMomentOfDestroyAndWhenTheSceneIsGone) {
    Scene& scene = Load("Slots", [](Scene& s) {
        s.CreateObject("keeper").AddComponent<Keeper>();
        s.CreateObject("pool").AddComponent<Pool>();
    });
    ASSERT_TRUE(Keeper::instance);
    scene.Destroy(*scene.Find("keeper"));
    // The object lives on until the end of the frame, but the slot already reads as empty.
    EXPECT_FALSE(Keeper::instance);
    EXPECT_EQ(Keeper::instance, nullptr);
    EXPECT_EQ(Keeper::instance.Get(), nullptr);
    Engine::Tick();
    EXPECT_FALSE(Keeper::instance);

    ASSERT_TRUE(Pool::current);
    Engine::RegisterScene("Next", [](Scene&) {});
    Engine::LoadScene("Next");
    Engine::Tick();
    ASSERT_EQ(Engine::ActiveScene()->name(), "Next");
    EXPECT_FALSE(Pool::current);
}

TEST_F(SlotTest, AnEarlierHolderDoesNotEmptyTheSlotOfALaterOne) {
    Scene& scene = Load("Slots", [](Scene& s) {
        s.CreateObject("first").AddComponent<Keeper>();
        s.CreateObject("second").AddComponent<Keeper>();
    });
    Ref<Keeper> second = Keeper::instance.ref();
    scene.Destroy(*scene.Find("first"));
    Engine::Tick();
    EXPECT_TRUE(Keeper::instance);
    EXPECT_EQ(Keeper::instance.Get(), second.Get());
}

}  // namespace
