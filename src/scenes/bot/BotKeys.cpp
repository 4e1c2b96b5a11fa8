/*
 * Plays a planned path as key presses, steering by the board cursor's actual position rather than
 * by a count of keys sent. Begin stores the cells, Approach may bring the cursor to the first one
 * early, and Feed carries on from wherever it stands. Both share the wait counter and release the
 * held key first, so they are meant to run once per tick.
 */
#include "scenes/bot/BotKeys.h"

#include <algorithm>

#include "board/EventController.h"
#include "platform/core/DirectionKeys.h"

namespace tumbleton {

void BotKeys::Send(engine::Key key, bool down) {
    if (press) {
        press(key, down);
    } else if (down) {
        engine::Input::QueueKey(key);
    } else {
        engine::Input::QueueKeyUp(key);
    }
}

void BotKeys::LetGo() {
    if (holding_) Send(held_, false);
    holding_ = false;
}

void BotKeys::Tap(engine::Key key) {
    LetGo();
    Send(key, true);
    held_ = key;
    holding_ = true;
}

engine::Key BotKeys::StepKey(int dx, int dy) {
    using engine::Key;
    if (dx < 0) return dy > 0 ? Key::UpLeft : dy < 0 ? Key::DownLeft : Key::Left;
    if (dx > 0) return dy > 0 ? Key::UpRight : dy < 0 ? Key::DownRight : Key::Right;
    return dy > 0 ? Key::Up : Key::Down;
}

void BotKeys::Begin(std::vector<engine::Vector2> cells, int framesPerTile) {
    cells_ = std::move(cells);
    next_ = 0;
    started_ = false;
    wait_ = 0;
    framesPerTile_ = std::max(1, framesPerTile);
}

void BotKeys::Drop() {
    LetGo();
    cells_.clear();
}

// Each key covers one cell on both axes where it can: from row 2, column 5 to row 4, column 4 it
// sends UpLeft, then Up.
bool BotKeys::Towards(int row, int col) {
    const EventController& board = *EventController::instance;
    const int dy = (row > board.cursorRow()) - (row < board.cursorRow());
    const int dx = (col > board.cursorCol()) - (col < board.cursorCol());
    // A hidden cursor shows at the first key without moving: that key is spent on showing it.
    if (board.cursorShown() && dx == 0 && dy == 0) return false;
    const engine::Key key = StepKey(dx == 0 && dy == 0 ? 0 : dx, dx == 0 && dy == 0 ? 1 : dy);
    Tap(key);
    // An arrow moves the cursor only once it has waited for a second arrow.
    const bool arrow = dx == 0 || dy == 0;
    wait_ = std::max(framesPerTile_, arrow ? engine::DirectionKeys::ChordTicks + 1 : 1);
    return true;
}

void BotKeys::Approach() {
    LetGo();
    if (cells_.empty() || started_ || !EventController::instance) return;
    if (--wait_ > 0) return;
    Towards(static_cast<int>(cells_[0].x), static_cast<int>(cells_[0].y));
}

bool BotKeys::Feed() {
    LetGo();
    if (cells_.empty() || !EventController::instance) return false;
    // A wait of 7 makes six calls return here and the seventh act; Begin's 0 acts at once.
    if (--wait_ > 0) return true;
    if (next_ < cells_.size()) {
        const engine::Vector2 cell = cells_[next_];
        if (Towards(static_cast<int>(cell.x), static_cast<int>(cell.y))) return true;
        if (!started_) {
            started_ = true;
            Tap(engine::Key::Confirm);
            wait_ = framesPerTile_;
            // Still returns true below, so the next Feed releases Confirm before reporting the
            // end.
            if (cells_.size() == 1) cells_.clear();  // an animal: tapped, done
            ++next_;
            return true;
        }
        ++next_;
        // Heads for the next cell in this same tick, since arriving needs no key of its own.
        if (next_ < cells_.size()) return Feed();
    }
    // On the last cell: let go, as a finger lifts a tick after arriving.
    Tap(engine::Key::Confirm);
    cells_.clear();
    return true;
}

}  // namespace tumbleton
