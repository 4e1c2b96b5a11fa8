/*
 * Opens addresses, holds the clipboard and carries a quit flag, all on one process-wide state.
 * When headless, or before SDL's video is initialised, the clipboard is just a stored string and
 * opening an address reports success without doing anything. The quit flag is only recorded here
 * and stays set until it is cleared.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <array>

#include "platform/core/Log.h"
#include "platform/device/Spawn.h"

namespace engine {
namespace {

struct State {
    bool headless = false;
    bool quit = false;
    std::string clipboard;
};

State& Current() {
    static State state;
    return state;
}

bool UsesDesktop() {
    return !Current().headless && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

bool HasOpenableScheme(std::string_view url) {
    static constexpr std::array<std::string_view, 3> schemes = {"http://", "https://", "market://"};
    for (auto scheme : schemes)
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

}  // namespace

namespace {
std::optional<bool>& Pretended() {
    static std::optional<bool> pretended;
    return pretended;
}
}  // namespace

void Device::PretendOpening(std::optional<bool> opened) {
    Pretended() = opened;
}

bool Device::OpenURL(std::string_view url) {
    Log::Debug("OpenURL: " + std::string(url));
    // A pretended answer wins over the headless and scheme checks, so even an unknown scheme gets
    // it.
    if (Pretended()) return *Pretended();
    if (!UsesDesktop()) return true;
    if (!HasOpenableScheme(url)) {
        Log::Error("not opening an address of an unknown kind: " + std::string(url));
        return false;
    }
#if defined(__linux__)
    // The desktop's opener, started directly with the address as its one argument: no shell ever reads it.
    return Spawn::Detached("xdg-open", {std::string(url)});
#else
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::Error(std::string("cannot open address: ") + SDL_GetError());
    return false;
#endif
}

void Device::SetHeadless(bool headless) {
    Current().headless = headless;
}

bool Device::IsHeadless() {
    return Current().headless;
}

void Device::RequestQuit() {
    Current().quit = true;
}

bool Device::QuitRequested() {
    return Current().quit;
}

void Device::ClearQuit() {
    Current().quit = false;
}

bool Device::SetClipboardText(std::string_view text) {
    // The view may lack a terminating zero, which SDL needs, so the stored copy is what SDL
    // receives.
    Current().clipboard = std::string(text);
    if (!UsesDesktop() || SDL_SetClipboardText(Current().clipboard.c_str()) == 0) return true;
    Log::Error(std::string("cannot set the clipboard: ") + SDL_GetError());
    return false;
}

std::string Device::GetClipboardText() {
    if (!UsesDesktop()) return Current().clipboard;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL allocated the text, so SDL must free it, after the copy is made.
    SDL_free(text);
    return copy;
}

}  // namespace engine
