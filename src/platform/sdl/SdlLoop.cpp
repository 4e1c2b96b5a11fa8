#include "platform/sdl/SdlLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/render/Textures.h"
#include "platform/sdl/SdlGamepad.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace engine {
namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;

// Since Open: whether a frame has reached the screen, and whether what waited for it has been done.
struct Shown {
    bool firstFrame = false;
    bool rest = false;
};
Shown shown;
std::vector<std::function<void()>> afterFirstFrame;  // in the order given

// The run in progress, one pass of the loop at a time.
struct LoopRun {
    long maxFrames = 0;
    long ran = 0;
    Uint64 last = 0;
    Uint64 lastTickPass = 0;  // 0 before the first pass that ran ticks
    FrameClock clock;
    FrameTimings timings;
    bool presented = false;  // the last pass presented a frame
    bool over = false;
};
LoopRun run;

bool OpenWindow(std::string& why) {
    Textures::GiveBackFreedPixels();  // before the GL driver makes its first buffers
    window = SdlWindow::Open(why);
    if (!window) return false;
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

// A still frame is not drawn again, so whatever can spoil or hide what is on screen asks for a redraw.
bool ScreenNeedsRedraw(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return true;
        default:
            return false;
    }
}

// What the first frame does not show waits until it is on the screen, so the player sees the game
// sooner: the window's icon (drawn from the emoji art, some 9 ms) and the game controllers (SDL looks
// through every input device of the system). A pad plugged in before still arrives as "added".
void StartTheRest() {
    if (!shown.firstFrame || shown.rest) return;
    shown.rest = true;
    SdlWindow::ShowIcon();
    SdlGamepad::Open();
    for (auto& work : std::exchange(afterFirstFrame, {})) work();
}

// A frame reached the screen.
void FramePresented() {
    shown.firstFrame = true;
    SdlWindow::Presented();
}

// Feeds the pending SDL events to the window and the input queue; false when the window was closed.
bool PumpEvents() {
    StartTheRest();
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (ScreenNeedsRedraw(event)) Renderer::Invalidate();
        if (SdlWindow::Handle(event)) continue;
        int w = SdlWindow::Largest.width, h = SdlWindow::Largest.height;
        SDL_GetWindowSize(window, &w, &h);
        if (!SdlInput::Handle(event, w, h)) open = false;
    }
    SdlWindow::EventsHandled();
    return open;
}

#if defined(__linux__) && !defined(__ANDROID__)
// libwayland prints its complaints ("error: XDG_RUNTIME_DIR is invalid ...") straight to stderr while SDL
// looks for a Wayland server; its lines go to the debug log instead, through the same copy of the
// library SDL loads.
void WaylandToLog(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    Log::Debug("Wayland: " + line);
}

void QuietenWayland() {
    static bool done = false;
    if (done) return;
    done = true;
    void* wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!wayland) return;
    using SetHandler = void (*)(void (*)(const char*, va_list));
    if (auto set = reinterpret_cast<SetHandler>(dlsym(wayland, "wl_log_set_handler_client")))
        set(WaylandToLog);
}
#else
void QuietenWayland() {}
#endif

// The desktop id names the window for the desktop (matching it to its .desktop file and icon). A
// value the player set in the environment wins.
void NameTheWindowClass(const std::string& desktopId) {
    if (desktopId.empty()) return;
    setenv("SDL_VIDEO_X11_WMCLASS", desktopId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId.c_str(), 0);
}

// On a display with no GPU, Mesa draws with llvmpipe, which starts a rasteriser thread per core and
// wakes every one of them for each batch of draws the frame hands it. A 540 x 960 window is about 130
// of its 64-pixel tiles, which four threads share as well as fifteen: measured on a 15-core
// machine, a bot round cost 36 % of a core with one thread a core and 27 % with four, most of the
// difference the waking and sleeping, and its presents were no slower (p99 4.5 ms against 7.2). A
// value the player set in the environment wins; a GPU's driver never reads it. The driver reads it once,
// as the window's GL context is made, so it is taken out again then (KeepSoftwareRasterThreadsToUs):
// a browser or another program the game starts gets the environment the player gave the game.
bool setRasterThreads = false;

void FewerSoftwareRasterThreads() {
    if (std::getenv("LP_NUM_THREADS")) return;
    constexpr int MostThreads = 4;
    const int threads = std::clamp(SDL_GetCPUCount(), 1, MostThreads);
    setRasterThreads = setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0) == 0;
}

void KeepSoftwareRasterThreadsToUs() {
    if (setRasterThreads) unsetenv("LP_NUM_THREADS");
    setRasterThreads = false;
}

// SDL falls back to drawing off screen when DISPLAY or WAYLAND_DISPLAY names a display it cannot
// reach: a game that runs and cannot be seen. Only a driver the player chose may be one of those.
bool ReachedADisplay(std::string& why) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return true;
    auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::string(variable) + "=" + (value ? "'" + std::string(value) + "'" : "(unset)");
    };
    why = "cannot reach the display (" + named("DISPLAY") + ", " + named("WAYLAND_DISPLAY") +
          "): its server is not running, or this user may not use it";
    return false;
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
    QuietenWayland();
    NameTheWindowClass(SdlWindow::identity().desktopId);
    FewerSoftwareRasterThreads();  // before SDL loads the GL driver
    SDL_SetHint(SDL_HINT_APP_NAME, SdlWindow::identity().title.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("no display to open the game window on (") + SDL_GetError() + ")";
        return false;
    }
    Log::Debug(std::string("Video: ") + (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?"));
    if (!ReachedADisplay(why)) {
        KeepSoftwareRasterThreadsToUs();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    const bool opened = OpenWindow(why);
    KeepSoftwareRasterThreadsToUs();  // the GL driver has read it by now
    if (!opened) {
        Close();
        return false;
    }
    Device::SetHeadless(false);
    Renderer::UseWindow(renderer);
    shown = Shown{};
    // The sound card comes before the first tick: a source keeps the device it first played on.
    AudioDevice::UseMixer();
    return true;
}

void SdlLoop::AfterFirstFrame(std::function<void()> work) {
    afterFirstFrame.push_back(std::move(work));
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
    if (!SdlWindow::visible()) {
        // Nobody can see the window: no ticks and no drawing; on return the clock starts afresh
        // instead of racing through the time away.
        run.clock.Restart();
        run.last = now;
        run.lastTickPass = 0;  // the time away is no frame interval
        return true;
    }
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
        const Uint64 presentStart = SDL_GetPerformanceCounter();
        const bool presented = Renderer::Present();
        if (presented)
            run.timings.RecordPresent(static_cast<double>(SDL_GetPerformanceCounter() - presentStart) /
                                      frequency);
        run.presented = presented;
        if (presented) FramePresented();
        run.timings.Record(run.lastTickPass ? static_cast<double>(now - run.lastTickPass) / frequency : -1,
                           presented);
        run.lastTickPass = now;
    }
    run.over = Device::QuitRequested() || (run.maxFrames > 0 && run.ran >= run.maxFrames);
    return !run.over;
}

void SdlLoop::StepNow() {
    if (run.over) return;
    if (!PumpEvents()) {
        run.over = true;
        return;
    }
    if (run.maxFrames > 0 && run.ran >= run.maxFrames) return;
    Engine::SetDrawing(true);
    Engine::Tick();
    ++run.ran;
    Engine::SetDrawing(false);
    run.presented = Renderer::Present();
    if (run.presented) shown.firstFrame = true;
    run.clock.Restart();
    run.last = SDL_GetPerformanceCounter();
    run.lastTickPass = 0;  // the time away is no frame interval
    run.over = Device::QuitRequested() || (run.maxFrames > 0 && run.ran >= run.maxFrames);
}

void SdlLoop::WaitForWork() {
    if (run.over) return;
    if (!SdlWindow::visible()) {
        SDL_WaitEventTimeout(nullptr, HiddenWaitMilliseconds);
        return;
    }
    // A vsynced present has already waited for the display's refresh: waiting for the tick clock on top
    // of it would put the two clocks in series, and every time they drift apart a frame is missed. Without
    // vsync the present returns at once and the next pass, with no tick due, waits here.
    if (run.presented) {
        run.presented = false;
        return;
    }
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
    AudioDevice::ShutDownMixer();
    SdlGamepad::Close();
    Renderer::Shutdown();
    if (renderer) SDL_DestroyRenderer(renderer);
    SdlWindow::Close();
    renderer = nullptr;
    window = nullptr;
    afterFirstFrame.clear();  // what waited for this window's first frame goes with it
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlLoop::Leave() {
    // The sound card's thread stops reading the voices; closing the card would wait for its buffer.
    AudioDevice::SilenceMixerForExit();
    SdlGamepad::Close();
    Renderer::Shutdown();
    SdlWindow::Leave();
    renderer = nullptr;
    window = nullptr;
}

}  // namespace engine
