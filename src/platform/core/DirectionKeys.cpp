/*
 * Next reads the keys afresh on each call and carries over only the waiting arrow, the last step
 * and two tick counts. It tries a diagonal key, then the waiting arrow, then a new press, then the
 * held repeat, and the first that applies settles the tick.
 */
#include "platform/core/DirectionKeys.h"

#include <algorithm>

#include "platform/core/Input.h"

namespace engine {
namespace {

using Step = DirectionKeys::Step;

struct Arrow {
    Key key;
    Step step;
};
constexpr Arrow Arrows[] = {
    {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
constexpr Arrow Diagonals[] = {
    {Key::UpLeft, {-1, 1}}, {Key::UpRight, {1, 1}}, {Key::DownLeft, {-1, -1}}, {Key::DownRight, {1, -1}}};

// Opposite arrows cancel out; the clamp keeps Up with UpLeft at dy 1, not 2.
Step Add(Step a, Step b) {
    return {std::clamp(a.dx + b.dx, -1, 1), std::clamp(a.dy + b.dy, -1, 1)};
}

bool IsDiagonal(Step s) {
    return s.dx != 0 && s.dy != 0;
}

bool IsNone(Step s) {
    return s.dx == 0 && s.dy == 0;
}

// The arrows pressed this tick, or held now (`held`), added up.
Step ArrowsOf(bool held) {
    Step sum;
    for (const Arrow& a : Arrows)
        if (held ? Input::GetKey(a.key) : Input::GetKeyDown(a.key)) sum = Add(sum, a.step);
    // Next answers new presses of these before it calls here, so they count only as held.
    for (const Arrow& a : Diagonals)
        if (held && Input::GetKey(a.key)) sum = Add(sum, a.step);
    return sum;
}

}  // namespace

void DirectionKeys::Clear() {
    pending_.reset();
    pendingAge_ = 0;
    repeating_ = {};
    heldFor_ = 0;
}

std::optional<DirectionKeys::Step> DirectionKeys::Next() {
    const auto made = [this](Step s) -> std::optional<Step> {
        pending_.reset();
        repeating_ = s;
        heldFor_ = 0;
        return s;
    };
    for (const Arrow& a : Diagonals)
        if (Input::GetKeyDown(a.key)) return made(a.step);
    const Step pressed = ArrowsOf(false);
    if (pending_) {
        const Step together = Add(*pending_, pressed);
        if (IsDiagonal(together)) return made(together);
        if (!IsNone(pressed) && pressed != *pending_) {
            // Another arrow on the same line: the waiting one steps now, the new one waits in its turn.
            const Step waited = *pending_;
            // made empties pending_, so the new arrow must be stored after it.
            made(waited);
            pending_ = pressed;
            pendingAge_ = 0;
            return waited;
        }
        if (++pendingAge_ >= ChordTicks) return made(*pending_);
        return std::nullopt;
    }
    if (IsDiagonal(pressed)) return made(pressed);
    if (!IsNone(pressed)) {
        pending_ = pressed;
        pendingAge_ = 0;
        return std::nullopt;
    }
    // Nothing new: a direction still held repeats.
    const Step held = ArrowsOf(true);
    // After Up and Right step together, letting go of Right leaves Up, which differs from the
    // diagonal and does not repeat.
    if (IsNone(held) || held != repeating_) {
        heldFor_ = 0;
        return std::nullopt;
    }
    ++heldFor_;
    // Steps at 24, 30, 36; without the first test, 6, 12 and 18 would pass the remainder too.
    if (heldFor_ >= RepeatDelayTicks && (heldFor_ - RepeatDelayTicks) % RepeatTicks == 0) return held;
    return std::nullopt;
}

}  // namespace engine
