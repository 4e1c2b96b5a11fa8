// The window's size on the display, and how its events tell the game that nobody is looking:
// synthetic events, no display.

#include <gtest/gtest.h>

#include <optional>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Input.h"
#include "platform/sdl/SdlWindow.h"

namespace {

using engine::SdlWindow;
using Size = SdlWindow::Size;

TEST(SdlWindowSize, TheLargestNineBySixteenThatFitsUnderTheTitleBarAndNeverBeyond540By960) {
    const struct {
        Size usable;
        std::optional<Size> remembered;
        Size chosen;
    } cases[] = {
        {{1920, 1040}, std::nullopt, {540, 960}},  // a large display: the game's own size, no larger
        {{1366, 728}, std::nullopt, {378, 672}},   // a laptop with a panel: 680 high leaves 672
        {{1366, 768}, std::nullopt, {405, 720}},   // no panel at all
        {{800, 600}, std::nullopt, {306, 544}},
        {{300, 1000}, std::nullopt, {297, 528}},  // a narrow display: the width decides
        {{100, 100}, std::nullopt, {180, 320}},   // never below the smallest playable window
        // A size the player chose is kept, also beyond 540 x 960, and shrunk whole into the display.
        {{1920, 1040}, Size{720, 990}, {720, 990}},
        {{1366, 728}, Size{720, 1280}, {382, 680}},
        {{1366, 768}, Size{450, 800}, {405, 720}},
        {{1366, 728}, Size{50, 50}, {180, 320}},
    };
    for (const auto& c : cases) {
        const Size chosen = SdlWindow::ChooseSize(c.usable, c.remembered);
        EXPECT_EQ(chosen, c.chosen) << c.usable.width << " x " << c.usable.height << " -> " << chosen.width
                                    << " x " << chosen.height;
    }
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

class SdlWindowEvents : public ::testing::Test {
protected:
    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override {
        for (auto id : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED})
            Feed({id});
        engine::Input::Reset();
    }
    // One batch of events, as one pass of the loop hands them over, then the tick that reads them.
    static void Feed(std::initializer_list<SDL_WindowEventID> ids) {
        for (auto id : ids) EXPECT_TRUE(SdlWindow::Handle(WindowEvent(id)));
        SdlWindow::EventsHandled();
        engine::Input::BeginTick();
    }
};

TEST_F(SdlWindowEvents, FocusLostOrMinimisedMeansNobodyIsLookingAndTheSoundHoldsStill) {
    const struct {
        SDL_WindowEventID away, back;
        bool visible;  // while away
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, true},
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, false},
    };
    for (const auto& c : cases) {
        Feed({c.away});
        EXPECT_TRUE(engine::Input::FocusLost());
        EXPECT_FALSE(engine::Input::hasFocus());
        EXPECT_TRUE(engine::AudioDevice::paused());
        EXPECT_EQ(SdlWindow::visible(), c.visible);
        Feed({});
        EXPECT_FALSE(engine::Input::FocusLost()) << "said in one tick only";
        Feed({c.back});
        EXPECT_TRUE(engine::Input::FocusGained());
        EXPECT_TRUE(engine::Input::hasFocus());
        EXPECT_FALSE(engine::AudioDevice::paused());
        EXPECT_TRUE(SdlWindow::visible());
    }
}

TEST_F(SdlWindowEvents, ABlipWithinOneBatchSaysNothing) {
    // X11 shows a new window, hides it and shows it again before the first frame.
    Feed({SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN});
    EXPECT_FALSE(engine::Input::FocusLost());
    EXPECT_FALSE(engine::AudioDevice::paused());
    // Other events are not the window's.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    EXPECT_FALSE(SdlWindow::Handle(key));
}

}  // namespace
