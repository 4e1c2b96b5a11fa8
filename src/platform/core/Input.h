#pragma once
// Pointer and key input as the game reads it during a tick. Backends (the SDL event loop, the test
// harness) queue events; the engine applies the queue at the start of each tick, so a press and a
// release queued for the same tick are both seen in it (down, held and up all true).
// Positions are in canvas units: 720 x 1280, origin at the top left, y down.

#include <vector>

#include "platform/core/Math.h"

namespace engine {

enum class Key { Escape };  // Escape stands for the device's back key

class Input final {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vector2 mousePosition();
    static bool GetKeyDown(Key key);
    // Wheel notches turned this tick: positive away from the player (the content moves down, as when
    // scrolling back up a list), negative towards them. 0 when the wheel did not turn.
    static float mouseScrollDelta();

    // Event queue, filled by backends and the harness.
    static void QueuePointerDown(Vector2 canvasPoint);
    static void QueuePointerMove(Vector2 canvasPoint);
    static void QueuePointerUp(Vector2 canvasPoint);
    static void QueueKey(Key key);
    static void QueueWheel(float notches);

    // Called by the engine at the start of a tick.
    static void BeginTick();
    static void Reset();
    // When a UI control took this tick's press, the pointer still reads normally; the UI marks it.
    static void SetPointerOverUi(bool over);
    static bool pointerOverUi();
};

}  // namespace engine
