// A gamepad through SDL's game controller API, with SDL's virtual joystick standing in for a pad: it is
// plugged in while the game runs, a seeded round is played with its d-pad, stick and A button to the
// result (the bot's keys turned into the pad's buttons, SDL's events through the game's own handler),
// and unplugged again; with no pad at all nothing is written.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/GameHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlGamepad.h"
#include "platform/sdl/SdlInput.h"
#include "round/GameManager.h"
#include "round/ScoreCalculator.h"
#include "scenes/bot/AutoPlayer.h"

using namespace tumbleton;

namespace {

using engine::Key;

// The SDL events of the moment, through the game's handler, as the window's loop does each pass.
void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) engine::SdlInput::Handle(e, 720, 1280);
}

SDL_Joystick* PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Tumbleton test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    return index < 0 ? nullptr : SDL_JoystickOpen(index);
}

// The bot's key as the pad gives it: the d-pad for the four directions, the left stick pushed both
// ways for a diagonal, A, B and Start.
void PressOnPad(SDL_Joystick* pad, Key key, bool down) {
    const auto button = [&](SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0);
    };
    const auto stick = [&](int x, int y) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(down ? x * 30000 : 0));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(down ? y * 30000 : 0));
    };
    switch (key) {
        case Key::Up:
            return button(SDL_CONTROLLER_BUTTON_DPAD_UP);
        case Key::Down:
            return button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        case Key::Left:
            return button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        case Key::Right:
            return button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        case Key::UpLeft:
            return stick(-1, -1);  // the stick's y grows downwards
        case Key::UpRight:
            return stick(1, -1);
        case Key::DownLeft:
            return stick(-1, 1);
        case Key::DownRight:
            return stick(1, 1);
        case Key::Confirm:
            return button(SDL_CONTROLLER_BUTTON_A);
        case Key::Escape:
            return button(SDL_CONTROLLER_BUTTON_B);
        case Key::Pause:
            return button(SDL_CONTROLLER_BUTTON_START);
        default:
            ADD_FAILURE() << "the bot pressed a key a pad has no button for: " << engine::KeyName(key);
    }
}

class GamepadRound : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        engine::SdlGamepad::Open();
    }
    void TearDown() override {
        engine::SdlGamepad::Close();
        SDL_Quit();
    }
    harness::GameHarness game{{.seed = 11, .hour = 10}};
};

TEST_F(GamepadRound, APadPluggedInWhileTheGameRunsPlaysASeededRoundToTheResult) {
    SDL_version v;
    SDL_GetVersion(&v);
    ASSERT_TRUE(SDL_VERSIONNUM(v.major, v.minor, v.patch) >= SDL_VERSIONNUM(2, 24, 0))
        << "SDL's virtual joystick with a description needs SDL 2.24";
    AutoPlayer::roundsWanted = 1;
    AutoPlayer::input = BotInput::Keys;
    engine::Engine::AddSceneLoadedHook("gamepad-test", [](engine::Scene& scene) {
        if (scene.name() == "GamePlay") scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
    });
    game.Boot("GamePlay");
    game.Step(30);
    SDL_Joystick* pad = PlugIn();
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    Pump();
    ASSERT_EQ(engine::SdlGamepad::connected(), 1) << "the pad plugged in was opened as a game controller";
    EXPECT_TRUE(engine::Log::Contains("gamepad connected: Tumbleton test pad"));
    BotKeys::press = [pad](Key key, bool down) { PressOnPad(pad, key, down); };

    bool result = false;
    for (int tick = 0; tick < 60 * 200 && !result; ++tick) {
        Pump();
        game.Step();
        result = GameManager::instance && GameManager::instance->gameState == GameState::RESULT;
    }
    ASSERT_TRUE(result) << "the pad's round reached its result";
    EXPECT_GT(ScoreCalculator::instance->GetScore(), 50000) << "paths were drawn and cleared with the pad";
    EXPECT_GT(AutoPlayer::stats.paths, 10);

    BotKeys::press = nullptr;
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(0);
    Pump();
    EXPECT_EQ(engine::SdlGamepad::connected(), 0) << "the pad pulled out was closed";
    engine::Engine::AddSceneLoadedHook("gamepad-test", [](engine::Scene&) {});
}

TEST_F(GamepadRound, WithNoPadNothingIsWritten) {
    game.Boot("GamePlay");
    for (int i = 0; i < 60; ++i) {
        Pump();
        game.Step();
    }
    EXPECT_EQ(engine::SdlGamepad::connected(), 0);
    const auto lines = engine::Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("gamepad") != std::string::npos ||
                                       l.find("controller") != std::string::npos;
                            }),
              0);
}

}  // namespace
