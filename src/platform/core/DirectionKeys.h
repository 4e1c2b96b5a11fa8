#pragma once
// DirectionKeys: the direction keys turned into steps on a grid, once per tick. A diagonal comes from a
// diagonal key (Q, E, Z, C) or from two arrow keys pressed together: a lone arrow waits ChordTicks for
// its partner before it steps, so pressing Up and Right a moment apart still makes one step up and to
// the right. A held direction repeats after a pause, as a text cursor does.
//
//   std::optional<DirectionKeys::Step> step = keys.Next();   // once per tick
//   if (step) Move(step->dx, step->dy);

#include <optional>

namespace engine {

class DirectionKeys final {
public:
    // How long a lone arrow waits for a second one (83 ms): a person pressing two keys "at once" is
    // rarely further apart than that.
    static constexpr int ChordTicks = 5;
    static constexpr int RepeatDelayTicks = 24;  // a held direction starts repeating after 0.4 s
    static constexpr int RepeatTicks = 6;        // and then steps ten times a second

    // dx: +1 right, -1 left; dy: +1 up, -1 down. Never both 0.
    struct Step {
        int dx = 0, dy = 0;
        bool operator==(const Step&) const = default;
    };

    // This tick's step, if any. Call once per tick, in every tick the keys should be followed.
    std::optional<Step> Next();
    // Forgets a waiting arrow and the repeat (the screen changed under the keys).
    void Clear();

private:
    std::optional<Step> pending_;  // a lone arrow waiting for its partner
    int pendingAge_ = 0;
    Step repeating_;  // the last step made, repeated while held
    int heldFor_ = 0;
};

}  // namespace engine
