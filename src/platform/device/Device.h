#pragma once
// What the game asks of the device itself: opening an address, ending the app, the clipboard.
//
//   engine::Device::OpenURL("market://details?id=com.tessel.tumbleton");
//   if (engine::Device::QuitRequested()) ...   // the main loop ends the app
//
// Headless runs (tests, bots) never hand anything to the desktop: OpenURL only logs, and the clipboard is
// an in-memory copy. The same holds until SDL's video subsystem is up.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Device final {
public:
    // Always logs "OpenURL: <url>". Hands http, https and market addresses to the system's opener when
    // not headless (on Linux xdg-open, started without a shell with the address as its one argument);
    // any other scheme is refused with a log line, so no text can start another program. False when the
    // address could not be handed over (a refused scheme, no opener to start); a headless run hands
    // nothing over by design and answers true.
    static bool OpenURL(std::string_view url);
    // For tests: the answer OpenURL gives in place of its attempt; nullopt for the real one.
    static void PretendOpening(std::optional<bool> opened);

    static void SetHeadless(bool headless);
    static bool IsHeadless();

    // The app ends at the end of the frame in which a quit was requested.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuit();

    // False when the desktop's clipboard refused the text (the in-memory copy holds it all the same).
    static bool SetClipboardText(std::string_view text);
    static std::string GetClipboardText();
};

}  // namespace engine
