// The scrolling list: rows laid out from the top, dragged and wheeled within their bounds, taps that are
// not scrolls, and rows that show and take touches only inside the list.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Systems.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/VerticalList.h"

namespace {

using namespace engine;

// Checks a scrolling list by feeding it pointer and wheel input and reading back its scroll
// offset, the row positions and the click counters. A fresh scene is built for every test, with
// the list in front of a full-screen button that counts the taps the list lets through. Input is
// queued and then takes effect in an engine tick, so a test acts, ticks and only then checks. The
// last test draws a frame and inspects its pixels instead.
constexpr int Rows = 5;
// A 400 x 300 list centred at (360, 640): its top is at 490, its bottom at 790. Five rows of 100 with
// 10 between them and 10 of padding make 560 of content, so it scrolls by 260 at most.
constexpr Vector2 ListCentre{360, 640};
constexpr float ListTop = 490, ListBottom = 790;

class VerticalListTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallSystems();
        // The scene is built by calling back into this fixture, which is how Build can fill the
        // pointers and counters the tests read. The tick at the end comes before any test reads a
        // position, so rows are laid out by then.
        Engine::RegisterScene("List", [this](Scene& s) { Build(s); });
        Engine::LoadScene("List");
        Engine::Tick();
    }

    void Build(Scene& s) {
        auto& canvasObject = s.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        // Behind the list, covering the screen: it must only get what the list does not take.
        auto& behind = s.CreateObject("Behind", &canvasObject);
        behind.localPosition = {360, 640, 0};
        auto& behindButton = behind.AddComponent<Button>();
        behindButton.size = {720, 1280};
        behindButton.AddListener([this] { ++behindClicks; });

        auto& listObject = s.CreateObject("List", &canvasObject);
        listObject.localPosition = {ListCentre.x, ListCentre.y, 0};
        list = &listObject.AddComponent<VerticalList>();
        list->size = {400, 300};
        list->padding = 10;
        list->spacing = 10;
        for (int i = 0; i < Rows; ++i) {
            auto& row = s.CreateObject("Row" + std::to_string(i), &listObject);
            auto& face = row.AddComponent<Image>();
            face.size = {380, 100};
            face.color = Color::Hex(0xff0000);
            auto& button = row.AddComponent<Button>();
            // The touch area equals the drawn face, so half a row's height, 50, can be used in the
            // tests for both.
            button.size = face.size;
            button.AddListener([this, i] { ++clicks[i]; });
            rows[i] = &row;
        }
    }

    // Gives the row's centre where it currently is on the canvas, scroll included, so the value
    // changes after each scroll and must be read again.
    float RowY(int i) const { return rows[i]->GetComponent<Button>()->CanvasCenter().y; }

    static void Down(Vector2 p) { ui_test::Down(p); }
    static void Move(Vector2 p) { ui_test::Move(p); }
    static void Up(Vector2 p) { ui_test::Up(p); }
    // The finger travels in two steps, halfway and then the full distance, and lifts where it
    // stopped. A negative dy moves it up the screen and so scrolls towards the last row.
    static void Drag(Vector2 from, float dy) {
        Down(from);
        Move({from.x, from.y + dy / 2});
        Move({from.x, from.y + dy});
        Up({from.x, from.y + dy});
    }
    // Both events are queued before the single tick, so the wheel turn is handled with the pointer
    // already at the given place. Negative notches scroll towards the last row.
    static void Wheel(Vector2 at, float notches) {
        Input::QueuePointerMove(at);
        Input::QueueWheel(notches);
        Engine::Tick();
    }

    // Build sets this and the rows; the objects belong to the scene, not to the fixture.
    VerticalList* list = nullptr;
    std::array<SceneObject*, Rows> rows{};
    std::array<int, Rows> clicks{};
    int behindClicks = 0;
};

TEST_F(VerticalListTest, RowsStackFromTheTopAndAnInactiveRowTakesNoPlace) {
    EXPECT_FLOAT_EQ(RowY(0), ListTop + 10 + 50);
    EXPECT_FLOAT_EQ(RowY(1), RowY(0) + 110);
    EXPECT_FLOAT_EQ(RowY(4), RowY(0) + 440);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 560);
    EXPECT_FLOAT_EQ(list->maxScroll(), 260);
    rows[1]->SetActive(false);
    Engine::Tick();
    EXPECT_FLOAT_EQ(RowY(2), RowY(0) + 110) << "the row after the hidden one moves up into its place";
    // The hidden row takes its height and one gap with it: 560 - 110 leaves 450 of content, and
    // 450 - 300 leaves 150 to scroll.
    EXPECT_FLOAT_EQ(list->maxScroll(), 150);
}

TEST_F(VerticalListTest, ADragMovesTheRowsWithTheFingerAndStopsAtTheLastRowAndTheFirst) {
    const float first = RowY(0);
    Down({360, 660});
    Move({360, 600});
    EXPECT_FLOAT_EQ(list->scroll(), 60);
    EXPECT_FLOAT_EQ(RowY(0), first - 60) << "the rows follow the finger";
    Up({360, 600});
    // The finger ends far outside the list, at -300, and asks for much more than the 200 still
    // left to scroll, so the result shows the clamp.
    Drag({360, 700}, -1000);
    EXPECT_FLOAT_EQ(list->scroll(), 260);
    EXPECT_FLOAT_EQ(RowY(Rows - 1) + 50, ListBottom - 10) << "the last row ends at the bottom, no further";
    Drag({360, 600}, 1000);
    EXPECT_FLOAT_EQ(list->scroll(), 0);
    EXPECT_FLOAT_EQ(RowY(0), first);
    EXPECT_EQ(clicks, (std::array<int, Rows>{})) << "a drag is not a tap";
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(VerticalListTest, AFingerThatBarelyMovesStillTaps) {
    struct Case {
        float move;
        int clicks;
    };
    for (const Case c : {Case{0, 1}, Case{-8, 1}, Case{8, 1}, Case{-30, 0}}) {
        // Clicks and scroll are reset because the cases share one list, and a leftover offset
        // would shift the next one.
        clicks = {};
        list->ScrollTo(0);
        Down({360, RowY(1)});
        Move({360, RowY(1) + c.move});
        // The lift goes to the row's centre as it is now, so the finger always ends on the row. A
        // missing click in the 30 case therefore comes from the drag, not from lifting elsewhere.
        Up({360, RowY(1)});
        EXPECT_EQ(clicks[1], c.clicks) << "moved " << c.move;
    }
}

TEST_F(VerticalListTest, ARowScrolledOutOfViewCannotBeTappedAndTheGapsBelongToTheList) {
    list->ScrollTo(list->maxScroll());
    ASSERT_LT(RowY(0) + 50, ListTop) << "row 0 now lies above the list";
    Down({360, RowY(0)});
    Up({360, RowY(0)});
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(behindClicks, 1) << "outside the list the tap is for whatever is there";
    // With the list fully scrolled, row 3 is centred at 620 and ends at 670, while row 4 starts at
    // 680, so the tap lands at 675.
    const float gap = RowY(3) + 55;  // between rows 3 and 4
    Down({360, gap});
    Up({360, gap});
    EXPECT_EQ(behindClicks, 1) << "between rows the list takes the tap";
}

TEST_F(VerticalListTest, TheWheelScrollsTheListUnderThePointerOnly) {
    Wheel({360, 640}, -1);
    EXPECT_FLOAT_EQ(list->scroll(), list->wheelStep);
    Wheel({360, 640}, 5);
    EXPECT_FLOAT_EQ(list->scroll(), 0) << "no further than the first row";
    // The scroll is already 0, so the turn must be towards the last row: in the other direction
    // the clamp alone would keep it at 0.
    Wheel({360, 200}, -1);
    EXPECT_FLOAT_EQ(list->scroll(), 0) << "the pointer is not over the list";
}

TEST_F(VerticalListTest, ARowHalfOutOfTheListIsDrawnOnlyInsideIt) {
    Renderer::UseOffscreen();
    list->ScrollTo(50);  // row 0 now spans 450 to 550 across the list's top edge at 490
    Engine::SetDrawing(true);
    Engine::Tick();
    Engine::SetDrawing(false);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(Renderer::CaptureRgb(rgb, w, h));
    // Three bytes per pixel, rows from the top, sampled at x = 360 in the middle of the list.
    // Canvas coordinates serve directly as pixel coordinates, so the samples fall at 510 and 470,
    // both within row 0's span.
    auto red = [&](int y) { return rgb[(y * w + 360) * 3] == 0xff && rgb[(y * w + 360) * 3 + 1] == 0; };
    EXPECT_TRUE(red(static_cast<int>(ListTop) + 20)) << "inside the list";
    EXPECT_FALSE(red(static_cast<int>(ListTop) - 20)) << "above the list the row is cut off";
    Renderer::Shutdown();
}

}  // namespace
