#pragma once
// Pointer and key input as the game reads it during a tick. Backends (the SDL event loop, the test
// harness) queue events; the engine applies the queue at the start of each tick, so a press and a
// release queued for the same tick are both seen in it (down, held and up all true).
// Positions are in canvas units: 720 x 1280, origin at the top left, y down.
//
// Besides the summary of the tick (down, held, up, the last position), every pointer event queued since
// the last tick is kept as a sample, in order, with where the pointer came from. A finger can cross
// several tiles between two ticks (a fast stroke, a slow frame); whoever follows the finger walks the
// samples instead of looking at the last position only:
//
//   for (const engine::PointerSample& s : engine::Input::pointerSamples())
//       if (!s.overUi) Follow(s.from, s.position);

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// Escape stands for the device's back key (and a gamepad's B); Confirm is Enter or Space (a dialog's
// default button, the focused control, the board cursor's start and end of a path; a gamepad's A); Mute
// is M (all sound off and on again for the run). The directions are the arrows and WASD (a gamepad's
// d-pad and left stick), the four diagonals Q, E, Z and C; Tab and BackTab (Shift+Tab) walk the focus
// through a screen's controls; Pause is a gamepad's Start. New keys go at the end: a recording names
// them, and the bits below count them.
enum class Key {
    Escape,
    Confirm,
    Mute,
    Up,
    Down,
    Left,
    Right,
    UpLeft,
    UpRight,
    DownLeft,
    DownRight,
    Tab,
    BackTab,
    Pause,
};
inline constexpr Key AllKeys[] = {Key::Escape,    Key::Confirm, Key::Mute,    Key::Up,      Key::Down,
                                  Key::Left,      Key::Right,   Key::UpLeft,  Key::UpRight, Key::DownLeft,
                                  Key::DownRight, Key::Tab,     Key::BackTab, Key::Pause};
// The key's name in a recording and in messages ("Escape", "Up", ...).
const char* KeyName(Key key);

enum class PointerPhase { Down, Move, Up };

// One pointer event of the tick. `from` is where the pointer was before it (the same as `position`
// for a press: the finger lands there). `held`: the button or finger is down at this point (a press and
// a drag; not a release, nor a mouse that merely hovers). `overUi` is set by the UI dispatch when the UI
// owns the event: the touch began on a control, or a panel that blocks what lies beneath it is shown.
struct PointerSample {
    PointerPhase phase = PointerPhase::Move;
    Vector2 from;
    Vector2 position;
    bool held = false;
    bool overUi = false;
};

// One queued input event, as the backends queue it and a replay's tape keeps it.
struct InputEvent {
    // Key is a press; KeyUp its release (only the keys whose holding matters send one: the directions).
    enum class Kind { Down, Move, Up, Key, Wheel, Focus, KeyUp };
    Kind kind = Kind::Move;
    Vector2 point;  // pointer events
    Key key = Key::Escape;
    float notches = 0;     // Wheel
    bool focused = false;  // Focus
};

class Input final {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vector2 mousePosition();
    static bool GetKeyDown(Key key);
    // Whether the key is held down now: pressed and not yet released (a press and its release in one
    // tick leave it up). Kept across ticks, and let go of when the window loses the focus.
    static bool GetKey(Key key);
    // Whether any key was pressed this tick (before anyone took it).
    static bool AnyKeyDown();
    // Takes this tick's press of `key`, so nobody after the taker sees it (a dialog closed by Escape
    // does not also pause the round). True when there was one to take.
    static bool ConsumeKeyDown(Key key);
    // Whether a player is looking: the window has the focus and is shown. FocusLost and FocusGained
    // are true in the tick in which it changed (both, when it went and came back between two ticks, as
    // a minimised window's do: it runs no ticks; hasFocus then tells how it ended). The round pauses on
    // FocusLost.
    static bool hasFocus();
    static bool FocusLost();
    static bool FocusGained();
    // Wheel notches turned this tick: positive away from the player (the content moves down, as when
    // scrolling back up a list), negative towards them. 0 when the wheel did not turn.
    static float mouseScrollDelta();
    // This tick's pointer events in the order they happened; empty when the pointer did not change.
    static const std::vector<PointerSample>& pointerSamples();

    // Event queue, filled by backends and the harness.
    static void QueuePointerDown(Vector2 canvasPoint);
    static void QueuePointerMove(Vector2 canvasPoint);
    static void QueuePointerUp(Vector2 canvasPoint);
    static void QueueKey(Key key);
    static void QueueKeyUp(Key key);
    static void QueueWheel(float notches);
    static void QueueFocus(bool focused);

    // Taping (replays). A recorder is handed each tick's events as the tick begins, every tick, so it can
    // count the ticks. A player fills each tick's events instead: what the backends queued is dropped,
    // so a window's own pointer and keys do not disturb a replay. Empty functions take them away.
    static void SetRecorder(std::function<void(const std::vector<InputEvent>&)> recorder);
    static void SetPlayer(std::function<void(std::vector<InputEvent>&)> player);

    // Called by the engine at the start of a tick.
    static void BeginTick();
    static void Reset();
    // The UI marks what it takes: one sample of this tick, and the touch as a whole (read while a
    // finger is held still and no sample comes). The pointer still reads normally either way.
    static void SetSampleOverUi(size_t index, bool over);
    static void SetPointerOverUi(bool over);
    static bool pointerOverUi();
};

}  // namespace engine
