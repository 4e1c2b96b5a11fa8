// Lookups by component type and the cached activeInHierarchy: both are kept current as the scene
// changes, so these tests change it in every way a game does and check the answers each time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"

using namespace tumbleton;

namespace {

using namespace engine;

class Shape : public Component {
public:
    explicit Shape(std::string n) : label(std::move(n)) {}
    std::string label;
};
class Box final : public Shape {
public:
    using Shape::Shape;
};
class Disc final : public Shape {
public:
    using Shape::Shape;
};
class Other final : public Component {};

class SceneLookupTest : public ::testing::Test {
protected:
    static Scene& Load(const std::string& name, Engine::SceneBuilder builder) {
        return harness::TestCore::LoadScene(name, std::move(builder));
    }
    static std::string Walk(const Scene& scene) {
        std::string seen;
        scene.ForEach<Shape>([&](Shape& s) { seen += s.label; });
        return seen;
    }
    static std::string Found(const Scene& scene) {
        std::string seen;
        for (Shape* s : scene.FindObjectsOfType<Shape>()) seen += s->label;
        return seen;
    }
};

TEST_F(SceneLookupTest, AWalkByTypeFollowsEveryChangeOfTheScene) {
    Scene& scene = Load("Shapes", [](Scene& s) {
        s.CreateObject("a").AddComponent<Box>("a");
        s.CreateObject("o").AddComponent<Other>();
        s.CreateObject("b").AddComponent<Disc>("b");
    });
    EXPECT_EQ(Walk(scene), "ab");  // derived types, in creation order, nothing else

    SceneObject& c = scene.CreateObject("c");
    c.AddComponent<Box>("c");
    EXPECT_EQ(Walk(scene), "abc");  // registered after the list was made

    scene.Find("a")->SetActive(false);
    c.GetComponent<Box>()->SetEnabled(false);
    EXPECT_EQ(Walk(scene), "b");
    EXPECT_EQ(Found(scene), "bc");  // a disabled component is found, an inactive object's is not
    scene.FindIncludingInactive("a")->SetActive(true);
    c.GetComponent<Box>()->SetEnabled(true);

    scene.Destroy(*scene.Find("b"));
    EXPECT_EQ(Walk(scene), "ac");  // gone at once, not only after the flush
    EXPECT_EQ(scene.FindObjectOfType<Disc>(), nullptr);
    Engine::Tick();
    EXPECT_EQ(Walk(scene), "ac");
    EXPECT_EQ(scene.FindObjectOfType<Shape>()->label, "a");
}

TEST_F(SceneLookupTest, ComponentsMadeDuringAWalkWaitForTheNextWalk) {
    Scene& scene = Load("Shapes", [](Scene& s) { s.CreateObject("a").AddComponent<Box>("a"); });
    std::string seen;
    scene.ForEach<Shape>([&](Shape& s) {
        seen += s.label;
        scene.CreateObject("more").AddComponent<Disc>("d");
        scene.ForEach<Other>([](Other&) {});  // a first lookup of another type inside the walk
    });
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(Walk(scene), "ad");
}

TEST_F(SceneLookupTest, SurvivorsAreFoundInTheNextSceneOnly) {
    Scene& first = Load("First", [](Scene& s) {
        SceneObject& keep = s.CreateObject("keep");
        keep.AddComponent<Box>("k");
        keep.DontDestroyOnLoad();
        s.CreateObject("child", &keep).AddComponent<Disc>("c");
        s.CreateObject("stay").AddComponent<Box>("s");
    });
    EXPECT_EQ(Walk(first), "kcs");
    Engine::RegisterScene("Second", [](Scene& s) { s.CreateObject("n").AddComponent<Disc>("n"); });
    Engine::LoadScene("Second");
    Engine::Tick();
    EXPECT_EQ(Walk(*Engine::ActiveScene()), "kcn");
}

TEST_F(SceneLookupTest, ActiveInHierarchyFollowsActivityParentsAndDestroys) {
    Scene& scene = Load("Tree", [](Scene& s) {
        SceneObject& root = s.CreateObject("root");
        SceneObject& mid = s.CreateObject("mid", &root);
        s.CreateObject("leaf", &mid);
        s.CreateObject("elsewhere");
    });
    SceneObject& root = *scene.Find("root");
    SceneObject& mid = *scene.Find("mid");
    SceneObject& leaf = *scene.Find("leaf");
    SceneObject& elsewhere = *scene.Find("elsewhere");

    root.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    SceneObject& late = scene.CreateObject("late", &mid);  // made under an inactive parent
    EXPECT_FALSE(late.activeInHierarchy());
    mid.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.activeInHierarchy());  // its own parent is still off
    mid.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_TRUE(late.activeInHierarchy());

    elsewhere.SetActive(false);
    leaf.SetParent(&elsewhere);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.SetParent(&mid);
    EXPECT_TRUE(leaf.activeInHierarchy());
    leaf.SetParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
    leaf.SetParent(&mid);

    scene.Destroy(root);
    EXPECT_FALSE(mid.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_FALSE(elsewhere.activeInHierarchy());  // switched off on its own, untouched by the destroy
}

}  // namespace
