/*
 * Checks which collider a point hits and how a body moves under force and gravity, through the
 * engine's public calls. Each test starts from a fresh, empty scene, adds objects straight to it
 * and then asks Physics2D about points or ticks the engine. Box makes the square colliders with a
 * tag and a position, and the tests resize, disable or deactivate them afterwards. The stretch
 * test treats the whole-scene query as the truth and compares the narrower StretchHits with it.
 */
#include <gtest/gtest.h>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

using namespace tumbleton;

namespace {

using namespace engine;

class PhysicsTest : public ::testing::Test {
protected:
    // The body system is installed before the scene loads, and the scene's builder is empty, so a
    // test meets only the colliders it adds itself.
    void SetUp() override {
        Body2D::InstallSystem();
        Engine::RegisterScene("Physics", [](Scene&) {});
        Engine::LoadScene("Physics");
    }
    Scene& scene() { return *Engine::ActiveScene(); }
    // As a member it is constructed before SetUp runs and outlives the test body, so the engine
    // calls in both happen within its lifetime.
    harness::TestCore core;
    // Hands back a reference to the component inside the scene, so a caller can go on to change
    // size, offset or enabled state. It leaves size alone, and the tests count on a box 1 unit
    // wide and high, centred on the position.
    BoxCollider2D& Box(const char* name, const char* tag, Vector3 at) {
        auto& o = scene().CreateObject(name);
        o.tag = tag;
        o.localPosition = at;
        return o.AddComponent<BoxCollider2D>();
    }
};

TEST_F(PhysicsTest, HitTestReturnsTheNearestEnabledColliderWithItsTag) {
    auto& tile = Box("tile", "NormalBlock", {0, 0, 0});
    auto& cover = Box("cover", "BlockingMaterial", {0, 0, -1});
    // Both boxes cover the point, so depth decides: the cover at z -1 wins over the tile at z 0,
    // which makes the lower z the nearer one.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), &cover);
    cover.SetEnabled(false);
    // An ASSERT, because the next check dereferences the result of the same query and must not run
    // on a null one.
    ASSERT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), &tile);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f})->tag(), "NormalBlock");
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);  // outside the 1 x 1 box
    // Here the object is switched off, not the collider: a collider that is still enabled must
    // vanish from hit tests along with its inactive object.
    tile.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
}

TEST_F(PhysicsTest, CirclesAndBoxesCoverTheirScaledShapeAroundTheirOffset) {
    auto& animal = scene().CreateObject("animal");
    animal.tag = "Bunny";
    animal.localPosition = {2, 0, 0};
    animal.localScale = {2, 1, 1};  // the larger axis scales the radius: 0.5 becomes 1
    animal.AddComponent<CircleCollider2D>();
    auto& pole = Box("pole", "Scarecrow", {-3, 0, 0});
    pole.size = {1, 2};
    pole.offset = {0, 1};  // covers y from 0 to 2
    struct Case {
        Vector2 point;
        const char* tag;  // nullptr: nothing there
    };
    // The circle sits at (2, 0) with radius 1. The point (2.7, 0.7) is about 0.99 from the centre
    // and hits, while (2.75, 0.75) is about 1.06 away and misses. The pole spans x from -3.5 to
    // -2.5, so -3.4 hits.
    const Case cases[] = {
        {{2.9f, 0}, "Bunny"},      {{3.1f, 0}, nullptr},         {{2.7f, 0.7f}, "Bunny"},
        {{2.75f, 0.75f}, nullptr},  // inside the circle's square, outside the circle
        {{-3, 1.9f}, "Scarecrow"}, {{-3.4f, 0.1f}, "Scarecrow"}, {{-3, -0.1f}, nullptr},
        {{-3, 2.1f}, nullptr},
    };
    for (const Case& c : cases) {
        const Collider2D* hit = Physics2D::OverlapPoint(c.point);
        // EXPECT_STREQ takes two null pointers as equal and a null and a string as different, so
        // one check serves both hits and misses.
        EXPECT_STREQ(hit ? hit->tag().c_str() : nullptr, c.tag) << "at " << c.point.x << ", " << c.point.y;
    }
}

// A finger's stretch across a board of scaled, nested, overlapping tiles: every point along it (and a
// little beside it) hits what the whole-scene hit test hits, and placement() is position() and
// lossyScale() to the bit.
TEST_F(PhysicsTest, AStretchsHitTestsAgreeWithTheWholeScenesAndSkipFarColliders) {
    auto& board = scene().CreateObject("board");
    board.localPosition = {0.3f, -0.7f, 0};
    board.localScale = {0.9f, 0.9f, 1};
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            auto& cell = scene().CreateObject("cell", &board);
            // Depth cycles through 0, -0.1 and -0.2, so side-by-side tiles, which overlap, differ
            // in depth. Tiles of equal depth, such as diagonal ones, lie too far apart to overlap,
            // so the nearest hit is never a tie.
            cell.localPosition = {col * 1.05f, row * 1.05f, (row + col) % 3 * -0.1f};
            cell.localScale = {1 + col * 0.03f, 1, 1};
            auto& tile = scene().CreateObject("tile", &cell);
            tile.localScale = {1.1f, 1.1f, 1};
            tile.AddComponent<CircleCollider2D>().radius = 0.55f;  // neighbours overlap
            const SceneObject::Placement placed = tile.placement();
            EXPECT_EQ(placed.position.x, tile.position().x);
            EXPECT_EQ(placed.position.y, tile.position().y);
            EXPECT_EQ(placed.position.z, tile.position().z);
            EXPECT_EQ(placed.scale.x, tile.lossyScale().x);
        }
    Box("cover", "BlockingMaterial", {2, 4, -1}).size = {0.5f, 0.5f};
    const Vector2 a{0.1f, 1.2f}, b{6.2f, 4.9f};
    const StretchHits near(a, b, 0.25f);
    int hits = 0;
    for (int i = 0; i <= 200; ++i) {
        const float t = i / 200.f;
        for (const float beside : {-0.2f, 0.f, 0.2f}) {
            // Shifts x and y by 0.2 in opposite directions, which samples both sides of the line
            // as well as the line itself.
            const Vector2 p{a.x + (b.x - a.x) * t + beside, a.y + (b.y - a.y) * t - beside};
            EXPECT_EQ(near.OverlapPoint(p), Physics2D::OverlapPoint(p)) << "at " << p.x << ", " << p.y;
            hits += Physics2D::OverlapPoint(p) ? 1 : 0;
        }
    }
    // There are 201 steps of three points, 603 in all. Demanding more than 500 hits keeps the
    // comparison above from passing merely because both queries return null.
    EXPECT_GT(hits, 500);
}

TEST_F(PhysicsTest, OneForceGivesAJumpThatFallsBackUnderGravity) {
    auto& o = scene().CreateObject("body");
    auto& body = o.AddComponent<Body2D>();
    body.AddForce({0, 400});
    float peak = 0;
    for (int i = 0; i < 180; ++i) {
        Engine::Tick();
        // The peak is sampled after every tick because the body is far below its start by the end.
        // A launch at 8 rises about 64 / 19.62 = 3.26 units, just over the 3 asked for below.
        peak = std::max(peak, o.position().y);
    }
    // One 0.02 s step of gravity changes the speed by about 0.2, more than the tolerance, so a
    // step too many or too few shows here.
    EXPECT_NEAR(body.velocity.y, 8 - 9.81f * 3, 0.05f);  // 400 * 0.02 up, then three seconds of gravity
    EXPECT_GT(peak, 3.0f);
    EXPECT_LT(o.position().y, -10.0f);  // well out of view after three seconds
}

}  // namespace
