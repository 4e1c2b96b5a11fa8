// The first visit's guidance in the round: the demonstrating finger over the board, the lesson's line
// with its Skip button and the tips, below the board where they are never in the way of play.

#include "art/ScreenArt.h"
#include "menus/GamePlayControls.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "round/FirstVisitGuide.h"
#include "scenes/gameplay/GamePlayParts.h"

namespace tumbleton {

namespace {
using engine::SceneObject;
using engine::Vector2;
using ScreenArt::Element;

constexpr int GuideSortingOrder = 18;  // over the HUD and the board, under the pause and result panels
constexpr Vector2 LineSize{660, 116};
// The grass under the board, below the strip that tells of a save problem, so that neither covers the
// other when both show (from the canvas's centre).
constexpr float GapBelowStrip = 10;
constexpr Vector2 BelowTheBoard{0, engine::SceneDrawer::ProblemStrip(0).bottom + GapBelowStrip +
                                       LineSize.y / 2 - engine::CanvasHeight / 2};

constexpr Vector2 ClockLineSize{560, 56};
constexpr Vector2 ClockLineAt{0, 225 - engine::CanvasHeight / 2};

void BuildLesson(engine::Scene& scene, SceneObject& layer, FirstVisitGuide& guide) {
    auto& lesson = Element(scene, GamePlayControls::LESSON, layer, BelowTheBoard);
    ScreenArt::Panel(lesson, LineSize, Palette::PanelFill.WithAlpha(0.95f));
    auto& text =
        ScreenArt::Text(scene, GamePlayControls::TEXT, lesson, {-70, 0}, "", 32, ScreenArt::OnPanel, 480);
    text.size.y = 100;
    guide.lessonText = text;
    engine::Ref<FirstVisitGuide> handle = guide;
    auto& skip =
        ScreenArt::Button(scene, GamePlayControls::SKIP, lesson, {245, 0}, {140, 72}, "Skip", 32, [handle] {
            if (handle) handle->Skip();
        });
    guide.skip = skip.gameObject();
    guide.lesson = lesson;

    auto& finger = ScreenArt::Picture(scene, GamePlayControls::FINGER, layer, {0, 0}, 110, "👆");
    guide.finger = finger.gameObject();

    // Under the HUD's clock, over the sky: the board starts well below it.
    auto& clock = Element(scene, GamePlayControls::CLOCK_WAITS, layer, ClockLineAt);
    ScreenArt::Panel(clock, ClockLineSize, Palette::PanelFill.WithAlpha(0.95f), Palette::AccentGold);
    ScreenArt::Text(scene, "Text", clock, {0, 0}, "The clock starts with your first clear", 28,
                    ScreenArt::OnPanel, ClockLineSize.x - 30);
    guide.clockLine = clock;
}

void BuildTip(engine::Scene& scene, SceneObject& layer, FirstVisitGuide& guide) {
    auto& tip = Element(scene, GamePlayControls::TIP, layer, BelowTheBoard);
    ScreenArt::Panel(tip, LineSize, Palette::PanelFill.WithAlpha(0.95f), Palette::AccentGold);
    auto& button = tip.AddComponent<engine::Button>();
    button.size = LineSize;
    engine::Ref<FirstVisitGuide> handle = guide;
    button.AddListener([handle] {
        if (handle) handle->HideTip();
    });
    guide.tipPicture = ScreenArt::Picture(scene, "Picture", tip, {-265, 0}, 80, "☀");
    auto& text =
        ScreenArt::Text(scene, GamePlayControls::TEXT, tip, {50, 0}, "", 30, ScreenArt::OnPanel, 540);
    text.size.y = 100;
    text.align = engine::TextAlign::Left;
    guide.tipText = text;
    guide.tip = tip;
}
}  // namespace

void BuildGamePlayGuide(GamePlayContext& context) {
    engine::Scene& scene = context.scene;
    auto& layer = ScreenArt::Layer(scene, "GuideCanvas", GuideSortingOrder);
    auto& guide = layer.AddComponent<FirstVisitGuide>();
    BuildLesson(scene, layer, guide);
    BuildTip(scene, layer, guide);
}

}  // namespace tumbleton
