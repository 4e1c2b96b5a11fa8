#pragma once
// SdlWindow: the game's window on the desktop.
//   - It opens at the largest 9:16 size that fits the display's usable area with room for its title
//     bar, never beyond 540 x 960; or at the size the player left it at last time (kept in the settings
//     store when the player resized it, fitted to the display). F11 and Alt+Enter toggle fullscreen,
//     which is remembered too.
//   - It carries the game's title, desktop id (X11 WM_CLASS, Wayland app id) and icon.
//   - It tells the game when nobody is looking — the focus went elsewhere, the window was minimised or
//     hidden: Input's focus changes (the round pauses on it) and all sound holds still until it
//     comes back. While no part of the window can be seen, the loop runs no ticks and draws nothing.
// A window manager that never gives the window the focus (a bare X server) leaves it "looked at":
// only a loss of focus that SDL reports counts.
//
//   engine::SdlWindow::SetIdentity({"Tumbleton", "com.tessel.tumbleton", DrawIcon});
//   SDL_Window* window = engine::SdlWindow::Open(why);
//   ... every event: if (!engine::SdlWindow::Handle(event)) SdlInput::Handle(event, w, h);
//   engine::SdlWindow::Close();

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

namespace engine {

class SdlWindow final {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    static constexpr Size Largest{540, 960};
    static constexpr int TitleBarAllowance = 48;  // kept free for the frame the window manager adds
    static constexpr Size Smallest{180, 320};

    struct Identity {
        std::string title = "Tumbleton";
        std::string desktopId;                       // empty: SDL's default (the program's name)
        std::function<SDL_Surface*(int side)> icon;  // made after the first frame is shown; may be empty
    };
    // Before Open.
    static void SetIdentity(Identity identity);
    static const Identity& identity();

    // The size to open at on a display whose usable area is `usable`: the remembered size if there is
    // one, shrunk to fit; else the largest 9:16 size in steps of 9 x 16 under Largest that fits.
    static Size ChooseSize(Size usable, std::optional<Size> remembered);

    // Opens the window. nullptr, with `why`, on failure.
    static SDL_Window* Open(std::string& why);
    static SDL_Window* get();

    // Takes the window's own events and keys (window events, F11, Alt+Enter); false for the rest.
    static bool Handle(const SDL_Event& event);
    // After the events pending at once are handled: tells the game whether anyone stopped or started
    // looking.
    static void EventsHandled();
    // Whether any of the window can be seen (shown and not minimised).
    static bool visible();
    static void ToggleFullscreen();
    // The loop presented a frame: once the window manager's frame is known (or after half a second
    // without one) the window is moved and, if need be, shrunk to lie inside the usable area, frame
    // included.
    static void Presented();
    // Gives the window the identity's icon, once per window (later calls do nothing). The loop calls
    // it once the first frame is on the screen, so drawing the icon never holds that frame up.
    static void ShowIcon();

    // Remembers the size and fullscreen, and destroys the window. Safe without a window.
    static void Close();
    // Remembers the size and fullscreen and forgets the window without destroying it: the process is
    // about to end, and the display server drops a window whose client has gone.
    static void Leave();
};

}  // namespace engine
