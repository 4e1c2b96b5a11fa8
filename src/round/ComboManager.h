#pragma once
// ComboManager: counts clears that follow each other within the combo window and turns the run into a
// score multiplier. The seventh clear of a run (combo 8) excites the board and starts an 8 s shout; the
// run ends when more than `timeCombo` seconds of PLAYING time pass without a clear or a message.
//
// The clearing step calls, for every accepted clear:  Count(); startTime = 0; CheckCombo();
// then scores with GetCombo() (1 while combo < 6, else combo - 5).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace tumbleton {

class BonusText;

class ComboManager final : public engine::Component {
public:
    // Run counter: 1 when no run is going; each accepted clear adds 1. Read by the clearing step; only
    // Count and the window change it.
    int combo = 1;
    // Seconds of PLAYING time since the last clear or message (an elapsed time, not a timestamp).
    float startTime = 0;
    static inline float timeCombo = 3;  // the combo window in seconds
    // True from the clear that takes combo to 8 until the run lapses; tiles read it to pick the excited
    // animation over the sleeping one.
    bool isCombo = false;
    engine::Ref<BonusText> bonusText;  // the message label
    static inline engine::Slot<ComboManager> instance;

    // Registers one accepted clear.
    void Count();
    // The current score multiplier.
    int GetCombo() const;
    void ResetStartTime() { startTime = 0; }
    // While the run is excited, shows "Combos x " followed by combo - 8.
    void CheckCombo();
    // Shows a message at the last tile of the board's current path and restarts the window.
    void ActiveCombos(const std::string& combosText);

    void Update() override;
};

}  // namespace tumbleton
