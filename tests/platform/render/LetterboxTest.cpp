/*
 * Checks the mapping from the 720 x 1280 canvas to window pixels, and the camera's mapping between
 * canvas and world. Letterbox::Fit picks one scale and centring offsets for a window; ToTarget
 * goes from canvas to pixels and ToCanvas goes back. The camera works in canvas units, so a full
 * trip from world to window passes through both, and the way back undoes them in reverse order.
 */
#include <gtest/gtest.h>

#include "harness/TestCore.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"

using namespace tumbleton;

namespace {

using namespace engine;

struct WindowCase {
    int width, height;
    float scale, offsetX, offsetY;
};

class LetterboxFit : public ::testing::TestWithParam<WindowCase> {};

// The canvas keeps 9:16 in every window: bars left and right in wide windows, top and bottom in tall ones.
TEST_P(LetterboxFit, KeepsNineBySixteenCentred) {
    const WindowCase c = GetParam();
    const Letterbox box = Letterbox::Fit(c.width, c.height);
    // The smaller of the two ratios sets the scale. For 1920 x 1080 they are 2.67 and 0.84375, so
    // the canvas is 607.5 pixels wide and each side bar is (1920 - 607.5) / 2 = 656.25.
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
    // The canvas corners land inside the window and the bars on both sides are equal.
    const Vector2 topLeft = box.ToTarget({0, 0});
    const Vector2 bottomRight = box.ToTarget({720, 1280});
    EXPECT_NEAR(topLeft.x, c.width - bottomRight.x, 1e-3);
    EXPECT_NEAR(topLeft.y, c.height - bottomRight.y, 1e-3);
    EXPECT_NEAR((bottomRight.x - topLeft.x) / (bottomRight.y - topLeft.y), 9.f / 16.f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(WindowCase{720, 1280, 1, 0, 0},     // the canvas itself
                                           WindowCase{540, 960, 0.75f, 0, 0},  // the window as opened
                                           WindowCase{1920, 1080, 0.84375f, 656.25f, 0},  // landscape
                                           WindowCase{1080, 2400, 1.5f, 0, 240},          // a tall phone
                                           WindowCase{1000, 960, 0.75f, 230, 0}),
                         [](const auto& c) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique, so two cases cannot share a window
                             // size.
                             return std::to_string(c.param.width) + "x" + std::to_string(c.param.height);
                         });

TEST(Letterbox, WindowToCanvasRoundTripsEveryCorner) {
    // The last size has a scale of 0.4625 and fractional bars, so the trip is also tried away from
    // round numbers.
    for (auto [w, h] : {std::pair{540, 960}, {1920, 1080}, {1080, 2400}, {333, 777}}) {
        const Letterbox box = Letterbox::Fit(w, h);
        for (Vector2 p : {Vector2{0, 0}, {720, 0}, {0, 1280}, {720, 1280}, {360, 640}, {12.5f, 1001}}) {
            const Vector2 back = box.ToCanvas(box.ToTarget(p));
            EXPECT_NEAR(back.x, p.x, 1e-3) << w << "x" << h;
            EXPECT_NEAR(back.y, p.y, 1e-3) << w << "x" << h;
        }
    }
}

TEST(Letterbox, PointsInTheBarsFallOutsideTheCanvas) {
    const Letterbox box = Letterbox::Fit(1920, 1080);
    // Points in the bars are not clamped: pixel 10 maps to (10 - 656.25) / 0.84375, about -766, so
    // callers can tell it is off the canvas.
    EXPECT_LT(box.ToCanvas({10, 540}).x, 0);
    EXPECT_GT(box.ToCanvas({1910, 540}).x, 720);
    const Letterbox::PixelRect v = box.Viewport();
    EXPECT_EQ(v.x, 656);
    // The edges at 656.25 and 1263.75 become pixels 656 and 1264, and the width is the difference
    // between those whole edges.
    EXPECT_EQ(v.w, 1264 - 656);
    EXPECT_EQ(v.h, 1080);
}

TEST(Letterbox, AMinimisedWindowShowsNothingAndDoesNotDivideByZero) {
    const Letterbox box = Letterbox::Fit(0, 0);
    EXPECT_EQ(box.scale, 0);
    // With a scale of zero, undoing it by plain division would give infinity or NaN. Only
    // finiteness is required here, not a particular point.
    const Vector2 p = box.ToCanvas({5, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

class CameraTest : public ::testing::Test {
protected:
    // The camera stands off the origin on both axes, so a mapping that ignores its position cannot
    // pass. No tick is run, so main() must work as soon as the scene is loaded.
    void SetUp() override {
        Engine::RegisterScene("Cam", [](Scene& s) {
            auto& o = s.CreateObject("Main Camera");
            o.localPosition = {1.5f, -2, -10};
            o.AddComponent<Camera>();
        });
        Engine::LoadScene("Cam");
    }
    harness::TestCore core;
};

TEST_F(CameraTest, TheCanvasCentreIsTheCameraPositionAndYIsFlipped) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector3 centre = camera->ScreenToWorldPoint({360, 640});
    EXPECT_FLOAT_EQ(centre.x, 1.5f);
    EXPECT_FLOAT_EQ(centre.y, -2);
    EXPECT_EQ(centre.z, 0);
    // The top edge of the canvas is orthographicSize above the centre.
    EXPECT_NEAR(camera->ScreenToWorldPoint({360, 0}).y, -2 + camera->orthographicSize, 1e-5);
    // About 7.6 world units across, as the board needs.
    const float across = camera->ScreenToWorldPoint({720, 0}).x - camera->ScreenToWorldPoint({0, 0}).x;
    // The width is the height times 9/16: an orthographicSize of about 6.75 gives 2 * 6.75 * 9 /
    // 16 = 7.59.
    EXPECT_NEAR(across, 7.59f, 0.01f);
}

TEST_F(CameraTest, WorldToScreenAndBackThroughTheLetterboxRoundTrips) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Letterbox box = Letterbox::Fit(1080, 2400);
    // Depth is zero in every point because ScreenToWorldPoint returns z 0, and only x and y can be
    // compared after the trip.
    for (Vector3 w : {Vector3{0, 0, 0}, {1.5f, -2, 0}, {-3.3f, 4.7f, 0}, {3.8f, -8.75f, 0}}) {
        const Vector2 pixel = box.ToTarget(camera->WorldToScreenPoint(w));
        const Vector3 back = camera->ScreenToWorldPoint(box.ToCanvas(pixel));
        EXPECT_NEAR(back.x, w.x, 1e-4);
        EXPECT_NEAR(back.y, w.y, 1e-4);
    }
}

TEST_F(CameraTest, MainCameraIsForgottenWhenItsSceneGoes) {
    ASSERT_NE(Camera::main(), nullptr);
    Engine::RegisterScene("Empty", [](Scene&) {});
    Engine::LoadScene("Empty");
    // One tick passes before the check, so main() has until the end of that frame to become null.
    Engine::Tick();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
