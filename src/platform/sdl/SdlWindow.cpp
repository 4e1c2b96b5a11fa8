#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/device/SettingsStore.h"

namespace engine {
namespace {

constexpr const char* WidthKey = "window_width";
constexpr const char* HeightKey = "window_height";
constexpr const char* FullscreenKey = "window_fullscreen";
// How many presented frames to wait for a window manager's frame before fitting without one.
constexpr int FramesToWaitForAFrame = 30;

struct WindowState {
    SDL_Window* window = nullptr;
    SdlWindow::Identity identity;
    SdlWindow::Size windowed;  // the last size outside fullscreen
    bool fullscreen = false;
    bool shown = true, minimised = false, focused = true;
    bool looking = true;  // as last told to the game
    bool iconSet = false;
    bool resized = false;  // by the player (or their window manager), not by the game
};

WindowState& W() {
    static WindowState w;
    return w;
}

std::optional<SdlWindow::Size> Remembered() {
    const int w = SettingsStore::GetInt(WidthKey, 0), h = SettingsStore::GetInt(HeightKey, 0);
    if (w <= 0 || h <= 0) return std::nullopt;
    return SdlWindow::Size{w, h};
}

SdlWindow::Size UsableArea() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
        return {SdlWindow::Largest.width, SdlWindow::Largest.height + SdlWindow::TitleBarAllowance};
    }
    return {usable.w, usable.h};
}

// Tells the game and the sound when a player starts or stops looking. Judged once all pending events are
// handled, so a blip within them (X11 maps a new window shown, hidden and shown again) says nothing.
void Look() {
    WindowState& w = W();
    const bool looking = w.focused && w.shown && !w.minimised;
    if (looking == w.looking) return;
    w.looking = looking;
    Log::Debug(looking ? "Window: looked at again" : "Window: nobody is looking");
    Input::QueueFocus(looking);
    AudioDevice::SetPaused(!looking);
}

// Once the window manager has put its frame round the window (or after half a second without one), the
// window is centred where it and its frame surely lie inside the usable area, and shrunk to its shape if
// it is too tall for that. "Surely": some window managers take a position as the frame's, others as the
// window's, and SDL cannot tell which, so the window keeps a title bar's height clear at both ends.
struct Fit {
    int framesLeft = 0;  // presents left in which to wait for the frame
};

Fit& F() {
    static Fit f;
    return f;
}

void FitOnScreen(WindowState& w) {
    Fit& f = F();
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool framed = SDL_GetWindowBordersSize(w.window, &top, &left, &bottom, &right) == 0 && top > 0;
    if (!framed && --f.framesLeft > 0) return;
    f.framesLeft = 0;
    SDL_Rect usable;
    if (w.fullscreen ||
        SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(w.window)), &usable) != 0)
        return;
    const SDL_Rect safe{usable.x + left, usable.y + top, usable.w - 2 * left - right,
                        usable.h - 2 * top - bottom};
    int width = 0, height = 0;
    SDL_GetWindowSize(w.window, &width, &height);
    if (height > safe.h && safe.h >= SdlWindow::Smallest.height) {
        width = std::max(SdlWindow::Smallest.width, width * safe.h / height);
        height = safe.h;
        SDL_SetWindowSize(w.window, width, height);
        w.windowed = {width, height};
    }
    const int x = safe.x + std::max(0, safe.w - width) / 2, y = safe.y + std::max(0, safe.h - height) / 2;
    SDL_SetWindowPosition(w.window, x, y);
    Log::Debug("Window: " + std::to_string(width) + " x " + std::to_string(height) + " at " +
               std::to_string(x) + ", " + std::to_string(y) + " in a frame of " + std::to_string(top) +
               " px at the top");
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
    const bool enter =
        key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

void SdlWindow::SetIdentity(Identity identity) {
    W().identity = std::move(identity);
}

const SdlWindow::Identity& SdlWindow::identity() {
    return W().identity;
}

SdlWindow::Size SdlWindow::ChooseSize(Size usable, std::optional<Size> remembered) {
    const int room = std::max(0, usable.height - TitleBarAllowance);
    if (remembered) {
        // The player's own shape, shrunk as a whole when the display has less room than it had, so the
        // window keeps the proportions it was left with.
        const double fit = std::min({1.0, static_cast<double>(usable.width) / std::max(1, remembered->width),
                                     static_cast<double>(room) / std::max(1, remembered->height)});
        return {std::max(Smallest.width, static_cast<int>(remembered->width * fit)),
                std::max(Smallest.height, static_cast<int>(remembered->height * fit))};
    }
    int steps = std::min({Largest.height / 16, room / 16, usable.width / 9});
    steps = std::max(steps, Smallest.height / 16);
    return {9 * steps, 16 * steps};
}

SDL_Window* SdlWindow::Open(std::string& why) {
    WindowState& w = W();
    const Size size = ChooseSize(UsableArea(), Remembered());
    w.windowed = size;
    w.fullscreen = SettingsStore::GetInt(FullscreenKey, 0) == 1;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (w.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w.window = SDL_CreateWindow(w.identity.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.width, size.height, flags);
    if (!w.window) {
        why = std::string("cannot open the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w.window, Smallest.width, Smallest.height);
    w.shown = w.focused = w.looking = true;
    w.minimised = w.resized = false;
    w.iconSet = false;
    F() = Fit{FramesToWaitForAFrame};
    Log::Debug("Window: " + std::to_string(size.width) + " x " + std::to_string(size.height) +
               (w.fullscreen ? ", fullscreen" : ""));
    return w.window;
}

SDL_Window* SdlWindow::get() {
    return W().window;
}

bool SdlWindow::Handle(const SDL_Event& event) {
    WindowState& w = W();
    if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) {
        ToggleFullscreen();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
            w.shown = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            w.shown = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            w.minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            w.minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            w.focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            w.focused = false;
            break;
        case SDL_WINDOWEVENT_RESIZED:
            if (!w.fullscreen) {
                w.windowed = {event.window.data1, event.window.data2};
                w.resized = true;
            }
            break;
        default:
            break;
    }
    return true;
}

void SdlWindow::EventsHandled() {
    Look();
}

bool SdlWindow::visible() {
    return W().shown && !W().minimised;
}

void SdlWindow::ToggleFullscreen() {
    WindowState& w = W();
    if (!w.window) return;
    const bool on = !w.fullscreen;
    if (SDL_SetWindowFullscreen(w.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    w.fullscreen = on;
    if (!on) SDL_SetWindowSize(w.window, w.windowed.width, w.windowed.height);
    Log::Debug(on ? "Window: fullscreen" : "Window: windowed");
}

void SdlWindow::Presented() {
    WindowState& w = W();
    if (w.window && F().framesLeft > 0) FitOnScreen(w);
}

void SdlWindow::ShowIcon() {
    WindowState& w = W();
    if (!w.window || w.iconSet) return;
    w.iconSet = true;
    // A page's icons are its favicon and its manifest's; SDL has no window icon there, and drawing one
    // cost the page's second frame some 70 ms at a phone's speed.
    const bool page = SDL_strcmp(SDL_GetPlatform(), "Emscripten") == 0;
    if (page || !w.identity.icon) return;
    SDL_Surface* icon = w.identity.icon(64);
    if (!icon) {
        Log::Error("Window: the icon could not be drawn");
        return;
    }
    SDL_SetWindowIcon(w.window, icon);
    SDL_FreeSurface(icon);
}

void SdlWindow::Close() {
    SDL_Window* window = W().window;
    Leave();
    if (window) SDL_DestroyWindow(window);
}

void SdlWindow::Leave() {
    WindowState& w = W();
    if (!w.window) return;
    // Only a size the player chose is kept; a run that never touched the window writes nothing.
    if (w.resized && Remembered() != std::optional<Size>(w.windowed)) {
        SettingsStore::SetInt(WidthKey, w.windowed.width);
        SettingsStore::SetInt(HeightKey, w.windowed.height);
    }
    if ((SettingsStore::GetInt(FullscreenKey, 0) == 1) != w.fullscreen)
        SettingsStore::SetInt(FullscreenKey, w.fullscreen ? 1 : 0);
    w.window = nullptr;
    if (!w.looking) {
        w.looking = true;
        AudioDevice::SetPaused(false);
    }
}

}  // namespace engine
