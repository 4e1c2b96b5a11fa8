#include "platform/sdl/SdlLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlInput.h"

namespace engine {
namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;

// The run in progress, one pass of the loop at a time.
struct LoopRun {
    long maxFrames = 0;
    long ran = 0;
    Uint64 last = 0;
    Uint64 lastTickPass = 0;  // 0 before the first pass that ran ticks
    FrameClock clock;
    FrameTimings timings;
    bool over = false;
};
LoopRun run;

bool OpenWindow(std::string& why) {
    window =
        SDL_CreateWindow("Tumbleton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SdlLoop::WindowWidth,
                         SdlLoop::WindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        why = std::string("cannot open the game window: ") + SDL_GetError();
        return false;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Error(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        why = std::string("cannot draw into the game window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Debug(std::string("Renderer: ") + info.name);
    return true;
}

// Feeds the pending SDL events to the input queue; false when the window was closed.
bool PumpEvents() {
    int w = SdlLoop::WindowWidth, h = SdlLoop::WindowHeight;
    SDL_GetWindowSize(window, &w, &h);
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event))
        if (!SdlInput::Handle(event, w, h)) open = false;
    return open;
}

}  // namespace

// SDL would fail on its own without a display too, but not everywhere with a message a player
// understands, so the common case is told in plain words.
bool SdlLoop::DisplayAvailable(std::string& why) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        why = "no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    (void)why;
    return true;
}

bool SdlLoop::Open(std::string& why) {
    if (!DisplayAvailable(why)) return false;
    SdlInput::Configure();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display to open the game window on (") + SDL_GetError() + ")";
        return false;
    }
    if (!OpenWindow(why)) {
        Close();
        return false;
    }
    Device::SetHeadless(false);
    Renderer::UseWindow(renderer);
    // The sound card comes before the first tick: a source keeps the device it first played on.
    AudioDevice::UseMixer();
    return true;
}

long SdlLoop::Run(long maxFrames) {
    Begin(maxFrames);
    while (Step()) WaitForWork();
    return ticksRun();
}

void SdlLoop::Begin(long maxFrames) {
    run = LoopRun{};
    run.maxFrames = maxFrames;
    run.last = SDL_GetPerformanceCounter();
}

bool SdlLoop::Step() {
    if (run.over) return false;
    if (!PumpEvents()) {
        run.over = true;
        return false;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    int due = run.clock.Advance(static_cast<double>(now - run.last) / frequency);
    run.last = now;
    if (run.maxFrames > 0) due = static_cast<int>(std::min<long>(due, run.maxFrames - run.ran));
    if (due > 0) {
        for (int i = 0; i < due && !Device::QuitRequested(); ++i) {
            Engine::SetDrawing(i == due - 1);
            Engine::Tick();
            run.clock.Ran();
            ++run.ran;
        }
        Engine::SetDrawing(false);
        Renderer::Present();
        run.timings.Record(run.lastTickPass ? static_cast<double>(now - run.lastTickPass) / frequency : -1,
                           true);
        run.lastTickPass = now;
    }
    run.over = Device::QuitRequested() || (run.maxFrames > 0 && run.ran >= run.maxFrames);
    return !run.over;
}

void SdlLoop::WaitForWork() {
    if (run.over) return;
    const int ms = run.clock.MillisecondsUntilDue();
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

long SdlLoop::ticksRun() {
    return run.ran;
}

const FrameTimings& SdlLoop::timings() {
    return run.timings;
}

long SdlLoop::catchUpTicks() {
    return run.clock.catchUpTicks();
}

void SdlLoop::Close() {
    Renderer::Shutdown();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine
