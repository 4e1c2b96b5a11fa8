// A new player's first minutes, through the real input path from the first start: the intro skipped,
// the title, the menu's Play, and the first round. No advert meets them (the client's caps hold them
// back), the clock waits at 60 until their first clear, that clear's "+N" is drawn where the finger
// ended, and its sound is heard in the mix the sound card gets (effects are on from the first start).

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/BoardDriver.h"
#include "harness/GameHarness.h"
#include "harness/MenuDriver.h"
#include "harness/RunWideState.h"
#include "menus/GamePlayControls.h"
#include "menus/MainMenuControls.h"
#include "menus/StoryControls.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Label.h"
#include "profile/Attributes.h"
#include "round/FirstVisitGuide.h"
#include "round/GameManager.h"
#include "round/LoadTime.h"
#include "round/ScoreCalculator.h"
#include "round/ScorePop.h"
#include "scenes/advert/DesktopServices.h"
#include "sound/SoundManager.h"

using namespace tumbleton;

namespace {

using harness::Cell;

size_t FileSize(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<size_t>(size);
}

// The loudest sample written to the captured stream after `from` bytes.
int PeakAfter(const std::filesystem::path& file, size_t from) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    int peak = 0;
    for (size_t i = from & ~size_t{1}; i + 1 < bytes.size(); i += 2) {
        int16_t sample = 0;
        std::copy_n(bytes.data() + i, 2, reinterpret_cast<char*>(&sample));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Pixels of the shown frame, in canvas units (a headless frame is 720 x 1280), that are white: the
// "+N" is white on a dark outline, where tiles and sky hold pastel colours.
int WhitePixelsAround(engine::Vector2 centre) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!engine::Renderer::CaptureRgb(rgb, w, h)) return -1;
    int white = 0;
    for (int y = static_cast<int>(centre.y) - 30; y < static_cast<int>(centre.y) + 30; ++y)
        for (int x = static_cast<int>(centre.x) - 70; x < static_cast<int>(centre.x) + 70; ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            if (p[0] >= 245 && p[1] >= 245 && p[2] >= 245) ++white;
        }
    return white;
}

void DrawFrame(harness::GameHarness& game) {
    engine::Engine::SetDrawing(true);
    game.Step();
    engine::Engine::SetDrawing(false);
}

TEST(FirstFiveMinutes, AFreshProfilePlaysItsFirstRoundWithoutAnAdvertOnAWaitingClockAndHearsItsClear) {
    harness::GameHarness game{{.seed = 21, .hour = 10}};
    harness::MenuDriver menu{game};
    harness::BoardDriver board{game};
    // The adverts as a player's game installs them, with social.json's caps.
    DesktopServices{.adsOn = true, .adSeconds = 1, .savePictures = false}.Install();
    // The sound card's stream, captured by SDL's disk driver.
    const std::filesystem::path capture = game.dataDir() / "mix.raw";
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", capture.string());
    const bool mixing = engine::AudioDevice::UseMixer();

    // First start: the intro skipped (straight to the menu), the menu's start overlay closed.
    game.Boot("Story");
    game.StepSeconds(1);  // the black screen lifts
    ASSERT_TRUE(game.TapControl(StoryControls::SKIP));
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 600));
    game.Step();
    ASSERT_TRUE(menu.Tap(MainMenuControls::START_BUTTON));
    EXPECT_EQ(Attributes::effect, Attributes::IS_ON) << "effects on from the first start";
    // With the music off, what the card gets is the effects alone.
    Attributes::SetBackgroundMusic(Attributes::IS_OFF);
    if (SoundManager::instance) SoundManager::instance->StopAllPlayBGM();

    // The menu's interstitial has loaded when Play is pressed, and is held back for a new player.
    game.StepSeconds(1.5f);
    ASSERT_TRUE(menu.Tap(MainMenuControls::PLAY));
    EXPECT_EQ(engine::Engine::Cover(), nullptr) << "no advert before round 4";
    EXPECT_TRUE(engine::Log::Contains("Interstitial is not ready yet"));
    ASSERT_TRUE(game.StepUntilScene("GamePlay"));
    ASSERT_TRUE(game.StepUntilState(GameState::PLAYING, 600));
    ASSERT_TRUE(game.StepUntilStill());

    // The clock waits at 60 with its line; the finger shows a path.
    game.StepSeconds(8);
    EXPECT_EQ(static_cast<int>(LoadTime::instance->timeOver), 60);
    ASSERT_NE(game.scene().Find(GamePlayControls::CLOCK_WAITS), nullptr);
    std::vector<Cell> path;
    for (engine::Vector2 cell : FirstVisitGuide::instance->DemoPath())
        path.push_back({static_cast<int>(cell.x), static_cast<int>(cell.y)});
    ASSERT_EQ(path.size(), 3u);

    // The player drags it: the first clear.
    const size_t heardBefore = FileSize(capture);
    const engine::Vector3 lastTile = board.CellWorld(path.back().row, path.back().col);
    board.DragCells(path);
    const int points = ScoreCalculator::instance->GetScore();
    ASSERT_GT(points, 0);
    ASSERT_TRUE(ScorePop::instance);
    EXPECT_EQ(ScorePop::instance->Shown(), std::vector<std::string>{"+" + std::to_string(points)});
    const engine::Vector2 popAt = engine::Camera::main()->WorldToScreenPoint(
        {lastTile.x, lastTile.y + ScorePop::StartAbove + 0.1f, lastTile.z});
    DrawFrame(game);
    const int withPop = WhitePixelsAround(popAt);
    if (const char* folder = std::getenv("TUMBLETON_PICTURES")) {
        EXPECT_TRUE(engine::Renderer::SaveScreenshot(std::string(folder) + "/first-clear.png"));
    }
    game.StepSeconds(ScorePop::Seconds + 1);
    DrawFrame(game);
    const int without = WhitePixelsAround(popAt);
    EXPECT_GT(withPop, without + 40) << "the \"+N\" is drawn over the last tile: " << withPop
                                     << " white pixels, " << without << " once it has gone";
    EXPECT_EQ(game.scene().Find(GamePlayControls::CLOCK_WAITS), nullptr);
    const int after = static_cast<int>(LoadTime::instance->timeOver);
    EXPECT_LT(after, 60) << "the clock runs from the first clear";
    game.StepSeconds(2.1f);
    EXPECT_EQ(static_cast<int>(LoadTime::instance->timeOver), after - 2);

    // The clear's chord in the card's stream.
    if (mixing) {
        for (int waited = 0; waited < 600; waited += 10) SDL_Delay(10);
        engine::AudioDevice::SetMuted(true);
        SDL_Delay(50);
        EXPECT_GT(PeakAfter(capture, heardBefore), 3000) << "the first clear is heard";
        engine::AudioDevice::SetMuted(false);
    }

    // The round runs out without an advert at its end.
    bool covered = false;
    ASSERT_TRUE(game.StepUntil(
        [&covered] {
            covered = covered || engine::Engine::Cover();
            return GameManager::instance && GameManager::instance->gameState == GameState::RESULT;
        },
        60 * 120, "the result"));
    EXPECT_FALSE(covered) << "no advert at the first round's end";
    if (!mixing) GTEST_SKIP() << "this SDL has no disk audio driver: the mix was not checked";
}

}  // namespace
