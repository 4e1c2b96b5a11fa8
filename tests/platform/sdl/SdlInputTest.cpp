// How SDL's window events become the engine's pointer and back key: synthetic events, no display.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/sdl/SdlInput.h"

namespace {

using namespace engine;

// The coordinates are window coordinates, not canvas units. `which` defaults to 0, an ordinary
// mouse id, so an event counts as synthesised from touch only when a test passes
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // The id is what tells one finger from another, so a press, its motions and its release must
    // carry the same one.
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero `repeat` is how SDL marks a key-down that comes from holding the key rather than from
// a new press.
SDL_Event KeyDown(SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    return e;
}

// The pointer's state sits behind static functions and carries over from one Tick to the next. A
// test can therefore press in one Tick and release in another, and should let go of the pointer
// before it ends.
class SdlInputTest : public ::testing::Test {
protected:
    // Feeds the events for one tick to a window of that size and applies them as the engine does.
    static void Tick(const std::vector<SDL_Event>& events, int w = 540, int h = 960) {
        // All events go in before the single BeginTick, so they count as one tick. Handle returns
        // false when asked to stop, hence the check that none of these does.
        for (const auto& e : events) EXPECT_TRUE(SdlInput::Handle(e, w, h));
        Input::BeginTick();
    }
};

// One window size and a point in it, with the canvas position worked out by hand; `name` becomes
// the test's suffix.
struct WindowCase {
    std::string name;
    int windowWidth, windowHeight;
    int mouseX, mouseY;  // window coordinates
    Vector2 canvas;      // where that lands on the 720 x 1280 canvas
};

class SdlInputWindows : public SdlInputTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SdlInputWindows, MouseAndFingerLandOnTheCanvasThroughTheLetterbox) {
    const WindowCase& c = GetParam();
    // Press and release go in separate ticks so each can be checked alone, and the mouse has let
    // go before the finger takes its turn below.
    Tick({MouseButton(SDL_MOUSEBUTTONDOWN, c.mouseX, c.mouseY)}, c.windowWidth, c.windowHeight);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_NEAR(Input::mousePosition().x, c.canvas.x, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, c.canvas.y, 0.01f);
    Tick({MouseButton(SDL_MOUSEBUTTONUP, c.mouseX, c.mouseY)}, c.windowWidth, c.windowHeight);
    EXPECT_TRUE(Input::GetMouseButtonUp());

    // The same point as a fraction of the window, as SDL reports fingers: 270 of 1080 is 0.25.
    // Without the cast the integer division would give 0.
    const float fx = static_cast<float>(c.mouseX) / c.windowWidth;
    const float fy = static_cast<float>(c.mouseY) / c.windowHeight;
    Tick({Finger(SDL_FINGERDOWN, 3, fx, fy)}, c.windowWidth, c.windowHeight);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_NEAR(Input::mousePosition().x, c.canvas.x, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, c.canvas.y, 0.01f);
    Tick({Finger(SDL_FINGERUP, 3, fx, fy)}, c.windowWidth, c.windowHeight);
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

// The canvas is scaled by the smaller of the two ratios and centred. For 1080 x 960 that is
// min(1.5, 0.75) = 0.75, so the canvas is 540 wide with bars of 270, and mouse x 270 is canvas x
// 0. For 540 x 1160 it is 960 high with bars of 100, so (540, 100) is the canvas's top right
// corner.
INSTANTIATE_TEST_SUITE_P(
    Windows, SdlInputWindows,
    ::testing::Values(WindowCase{"StartingWindow", 540, 960, 270, 480, {360, 640}},
                      WindowCase{"StartingWindowTopLeft", 540, 960, 0, 0, {0, 0}},
                      WindowCase{"WideWindowBarsLeftAndRight", 1080, 960, 270, 960, {0, 1280}},
                      WindowCase{"TallWindowBarsAboveAndBelow", 540, 1160, 540, 100, {720, 0}}),
    [](const auto& test) { return test.param.name; });

TEST_F(SdlInputTest, OnlyTheLeftButtonOfARealMouseIsThePointer) {
    // SDL_TOUCH_MOUSEID marks mouse events that SDL makes up from touches. The finger events
    // already report those touches, so counting both would handle one touch twice.
    Tick({MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_RIGHT),
          MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          MouseMotion(100, 100, SDL_TOUCH_MOUSEID)});
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_EQ(Input::mousePosition(), (Vector2{0, 0}));

    // The 540 x 960 window shows the canvas at 0.75, so (54, 96) becomes (72, 128): the last
    // motion of the tick decides the position.
    Tick({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), MouseMotion(54, 96)});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_NEAR(Input::mousePosition().x, 72, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, 128, 0.01f);
    Tick({MouseButton(SDL_MOUSEBUTTONUP, 54, 96, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(Input::GetMouseButton());  // the right button's release is not the pointer's
    Tick({MouseButton(SDL_MOUSEBUTTONUP, 54, 96)});
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(SdlInputTest, TheFirstFingerDownIsThePointerAndOtherFingersAreIgnored) {
    // This window has no bars, so a fraction times 720 x 1280 is the position. Finger 1 gives
    // (360, 640); had finger 2 taken over, x would be 72.
    Tick({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_NEAR(Input::mousePosition().x, 360, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, 640, 0.01f);

    // Neither the motion nor the release of finger 2 may reach the pointer: x would jump to 648
    // and the press would end while finger 1 is still down.
    Tick({Finger(SDL_FINGERMOTION, 2, 0.9f, 0.9f), Finger(SDL_FINGERUP, 2, 0.9f, 0.9f)});
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_NEAR(Input::mousePosition().x, 360, 0.01f);

    Tick({Finger(SDL_FINGERMOTION, 1, 0.25f, 0.75f)});
    EXPECT_NEAR(Input::mousePosition().x, 180, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, 960, 0.01f);

    Tick({Finger(SDL_FINGERUP, 1, 0.25f, 0.75f)});
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());

    // Once the first finger is up, the next one to touch becomes the pointer.
    Tick({Finger(SDL_FINGERDOWN, 2, 1.0f, 1.0f)});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_NEAR(Input::mousePosition().x, 720, 0.01f);
    Tick({Finger(SDL_FINGERUP, 2, 1.0f, 1.0f)});
    EXPECT_TRUE(Input::GetMouseButtonUp());
}

TEST_F(SdlInputTest, EveryMotionBetweenTwoTicksIsASampleInOrderFromWhereThePointerWas) {
    // A 720 x 1280 window: window and canvas units are the same.
    Tick({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 500), MouseMotion(200, 500), MouseMotion(300, 520),
          MouseButton(SDL_MOUSEBUTTONUP, 300, 520), MouseMotion(400, 600)},
         720, 1280);
    // A fatal check, because the loop below indexes arrays of exactly five entries.
    const auto& samples = Input::pointerSamples();
    ASSERT_EQ(samples.size(), 5u);
    const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Move,
                                   PointerPhase::Up, PointerPhase::Move};
    // Each sample starts where the previous one ended, except that the press starts at its own
    // place (100 to 100). `held` is the state after the event, so it is already false for the
    // release, and the motion from 300 to 400 after it is not a drag.
    const float fromX[] = {100, 100, 200, 300, 300}, toX[] = {100, 200, 300, 300, 400};
    const bool held[] = {true, true, true, false, false};
    for (size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(samples[i].phase, phases[i]);
        EXPECT_FLOAT_EQ(samples[i].from.x, fromX[i]);
        EXPECT_FLOAT_EQ(samples[i].position.x, toX[i]);
        EXPECT_EQ(samples[i].held, held[i]);
    }
    Tick({});
    EXPECT_TRUE(Input::pointerSamples().empty()) << "a tick without events has no samples";
}

TEST_F(SdlInputTest, EscapeAndTheBackKeyAreTheBackKeyOncePerPress) {
    struct Case {
        SDL_Scancode scancode;
        Uint8 repeat;
        bool back;
    };
    // SDL_SCANCODE_AC_BACK is the scancode SDL gives Android's back button. The repeated Escape
    // follows ticks in which back was pressed, so it also shows that a press does not linger.
    const Case cases[] = {{SDL_SCANCODE_ESCAPE, 0, true},
                          {SDL_SCANCODE_AC_BACK, 0, true},
                          {SDL_SCANCODE_ESCAPE, 1, false},  // held down: no second press
                          {SDL_SCANCODE_SPACE, 0, false},
                          {SDL_SCANCODE_BACKSPACE, 0, false}};
    for (const Case& c : cases) {
        Tick({KeyDown(c.scancode, c.repeat)});
        EXPECT_EQ(Input::GetKeyDown(Key::Escape), c.back)
            << SDL_GetScancodeName(c.scancode) << " repeat " << int(c.repeat);
        EXPECT_FALSE(Input::GetMouseButtonDown());
    }
}

SDL_Event Wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The cast drops the fraction: a turn of 0.5 has y 0, and preciseY alone carries it.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

TEST_F(SdlInputTest, WheelTurnsAddUpWithinATickAndAFlippedWheelCountsReversed) {
    Tick({Wheel(1), Wheel(0.5f)});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.5f);
    Tick({Wheel(2, SDL_MOUSEWHEEL_FLIPPED)});
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), -2);
    Tick({});
    EXPECT_EQ(Input::mouseScrollDelta(), 0) << "a turn counts in its own tick only";
    EXPECT_FALSE(Input::GetMouseButtonDown());
}

TEST_F(SdlInputTest, ClosingTheWindowAsksToStop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Called directly, because Tick expects every event to return true and a quit must return
    // false.
    EXPECT_FALSE(SdlInput::Handle(quit, 540, 960));
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    EXPECT_TRUE(SdlInput::Handle(other, 540, 960));
}

}  // namespace
