// Large text: a label is drawn a quarter larger, and one whose larger text would leave its box is drawn
// as large as the box allows, never smaller than it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/TestCore.h"
#include "platform/Systems.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Accessibility.h"
#include "platform/render/NeedsFonts.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace tumbleton;

namespace {
using namespace engine;

// A white screen with one dark label of that box width, centred at the canvas's middle.
void Register(float boxWidth) {
    Engine::RegisterScene("Text", [boxWidth](Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto& back = s.CreateObject("Back", &canvas);
        back.localPosition = {360, 640, 0};
        auto& white = back.AddComponent<Image>();
        white.size = {720, 1280};
        white.sprite = Sprite::Box(Color::White(), 0);
        auto& label = s.CreateObject("Label", &back).AddComponent<Label>();
        label.size = {boxWidth, 60};
        label.fontSize = 40;
        label.color = Color::Black();
        label.SetText("Tumbleton farm");
    });
}

// The drawn text's width in pixels: the columns holding a dark pixel.
int DrawnWidth() {
    Engine::SetDrawing(true);
    Engine::Tick();
    Engine::SetDrawing(false);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!Renderer::CaptureRgb(rgb, w, h) || w != 720) return -1;  // one pixel a canvas unit
    int left = w, right = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rgb[static_cast<size_t>((y * w + x) * 3)] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

int WidthOf(float boxWidth, bool large) {
    Accessibility::Reset();
    Accessibility::SetLargeText(large);
    Register(boxWidth);
    Engine::LoadScene("Text");
    Engine::Tick();
    return DrawnWidth();
}

TEST(LargeText, ALabelIsDrawnAQuarterLargerAndKeptInsideItsBox) {
    TUMBLETON_NEEDS_TEXT_FONT();
    harness::TestCore core;
    Renderer::UseOffscreen();
    InstallSystems();
    const int normal = WidthOf(700, false);
    ASSERT_GT(normal, 100);
    const int large = WidthOf(700, true);
    EXPECT_NEAR(large, normal * Accessibility::LargeTextScale, normal * 0.06) << "room to grow: 25 % larger";

    // A box the normal text just fits: the large text grows only as far as the box, in pixels.
    const float box = static_cast<float>(normal) * 1.1f;
    const int kept = WidthOf(box, true);
    EXPECT_GT(kept, normal) << "still larger than normal";
    EXPECT_LE(kept, box + 2) << "but inside its box";

    const int tight = WidthOf(static_cast<float>(normal) * 0.5f, true);
    EXPECT_NEAR(tight, normal, 2) << "never smaller than it was, even where it already spilled over";
    Accessibility::Reset();
}

}  // namespace
