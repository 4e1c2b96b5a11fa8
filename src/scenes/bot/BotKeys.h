#pragma once
// BotKeys: the bot's hands on the keys (`--bot-input keys`). It plays a planned path through the board
// cursor as a keyboard player does: it brings the cursor to the path's first cell a key at a time
// (straight with the arrows, diagonally with Q, E, Z and C), presses Confirm there (a path starts, or an
// animal is tapped), walks the cursor through the rest of the path a cell per key and presses Confirm to
// let go. Each key is held for one tick; a key waits at least as long as the cursor takes to answer an
// arrow (DirectionKeys::ChordTicks), and never less than its pace's time per tile.
//
//   BotKeys keys;  keys.Begin(cells, pace.framesPerTile);
//   each tick:  if (!keys.Feed()) ...   // the plan is done
//
// Keys reach the game through `press`, the engine's input queue by default (as the keyboard's events
// do); the gamepad test hands them to SDL's virtual joystick instead.

#include <functional>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace tumbleton {

enum class BotInput { Pointer, Keys };

class BotKeys final {
public:
    // Presses (down) or lets go of (up) a key; empty: the engine's input queue.
    static inline std::function<void(engine::Key key, bool down)> press;
    // A key pressed now and let go of at the next Feed or LetGo (a tick later: a gamepad's button must
    // be seen up before it can be pressed again).
    void Tap(engine::Key key);
    void LetGo();

    // The plan's cells as (row, column) pairs; a plan of one cell is a tap.
    void Begin(std::vector<engine::Vector2> cells, int framesPerTile);
    // One tick; false once the plan is done.
    bool Feed();
    // One tick of bringing the cursor to the plan's first cell and no further: a keyboard player moves
    // the cursor while still looking the board over.
    void Approach();
    const std::vector<engine::Vector2>& cells() const { return cells_; }
    // Lets go of a held key and forgets the plan (a pause); the path the cursor holds stays open.
    void Drop();
    bool busy() const { return !cells_.empty(); }

    // The key that moves the cursor one cell by (dx, dy) (+1 right, +1 up).
    static engine::Key StepKey(int dx, int dy);

private:
    static void Send(engine::Key key, bool down);
    // Moves the cursor a cell towards (row, col); false when it is there.
    bool Towards(int row, int col);

    std::vector<engine::Vector2> cells_;
    size_t next_ = 0;       // the cell the cursor heads for; past the last: let go
    bool started_ = false;  // Confirm pressed on the first cell
    int wait_ = 0;
    int framesPerTile_ = 1;
    bool holding_ = false;
    engine::Key held_ = engine::Key::Confirm;
};

}  // namespace tumbleton
