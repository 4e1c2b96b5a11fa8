#pragma once
// SdlLoop: the game in a window (SdlWindow: its size, fullscreen, focus) with a vsynced renderer; the loop
// accumulates real time and runs fixed 60 Hz engine ticks, at most FrameClock::MaxCatchUp per pass (a
// stall drops time instead of racing to catch up), drawing the last tick of each batch and presenting it.
//
//   std::string why;
//   if (!engine::SdlLoop::Open(why)) { print why; return 1; }
//   engine::Engine::LoadScene("Story");
//   engine::SdlLoop::Run(0);   // until the window closes or the game quits
//   engine::SdlLoop::Close();
//
// A host that owns the loop itself (the browser's animation frames, a host idling while the window is
// hidden) runs it one pass at a time instead of calling Run:
//
//   engine::SdlLoop::Begin(0);
//   while (engine::SdlLoop::Step()) engine::SdlLoop::WaitForWork();
//   long ran = engine::SdlLoop::ticksRun();

#include <functional>
#include <string>

#include "platform/core/FrameTimings.h"

namespace engine {

class SdlLoop final {
public:
    // While no part of the window can be seen, the loop runs no ticks and draws nothing; it only looks
    // at the events this often.
    static constexpr int HiddenWaitMilliseconds = 250;

    // Whether a display seems to be there (on the Linux desktop: DISPLAY or WAYLAND_DISPLAY is set, or
    // SDL_VIDEODRIVER names a driver). Cheap; lets the app tell a player early. Open checks it too.
    static bool DisplayAvailable(std::string& why);
    // Starts SDL video, opens the window and its renderer, and the sound card (silent when there is
    // none). False, with a message for the player in `why`, when there is no display to open it on,
    // or when SDL could reach none and would draw off screen (unless SDL_VIDEODRIVER chose that).
    // The window's icon and the game controllers come in the pass after the first frame is presented.
    static bool Open(std::string& why);
    // Work that waits, like the icon, for the pass after the first frame is presented (each once, in the
    // order given). A run that ends with its first frame never runs it.
    static void AfterFirstFrame(std::function<void()> work);
    // Runs until the window is closed, the game asks to quit, or `maxFrames` ticks have run (0: no limit).
    // Returns the ticks run. The same as Begin, then Step and WaitForWork until Step says the run is over.
    static long Run(long maxFrames);

    // Starts a run of at most `maxFrames` ticks (0: no limit); its clock starts now.
    static void Begin(long maxFrames);
    // One pass of the loop: the pending events, then the ticks now due, the last of them drawn and
    // presented. Never sleeps. False once the run is over (window closed, quit asked, frame limit
    // reached); later calls do nothing and stay false.
    static bool Step();
    // The pending events, then one tick at once, drawn and presented, however little time has passed and
    // even while the window cannot be seen; the clock then starts afresh. For a browser page being
    // hidden: the browser runs no more frames, so this is the game's one chance to hear of it (a hidden
    // window, as on the desktop: the round pauses, the sound holds) before the page comes back.
    static void StepNow();
    // Sleeps until the next tick is due or an event arrives, whichever comes first.
    static void WaitForWork();
    // Ticks run since Begin.
    static long ticksRun();
    // How evenly the run since Begin kept its pace, and the ticks it had to catch up.
    static const FrameTimings& timings();
    static long catchUpTicks();
    // Closes the window and SDL. Safe to call when Open failed.
    static void Close();
    // For a process that ends right after: silences the sound card, closes the game controllers and
    // saves what the window keeps (its size), but leaves the sound card, the renderer, the window and
    // SDL's video to the process's exit. Their teardown (the card playing out its buffer, about 50 ms;
    // the GL driver's threads and its context, the display connection, 5 to 12 ms) is of no use to
    // anything after it. Another Open in the same process is not supported.
    static void Leave();
};

}  // namespace engine
