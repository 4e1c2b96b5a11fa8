#pragma once
// LoadTime: the round clock. It counts whole seconds of PLAYING time down from `timePlay`, shows them,
// shrinks the time bar, plays the 7 s voice, unlocks the equipped item at 50 s left and at 0 ends play
// (EFFECT, then the board fires its remaining animals). At most one tick per frame, so a long frame is
// caught up one second per frame. DogMove derives from it for the fields only and replaces its steps.

#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace tumbleton {

class LoadTime : public engine::Component {
public:
    float countTime = 0;  // seconds of PLAYING time counted since creation (starts at that frame's time)
    float k = 0;          // the countTime after which the next tick falls due
    float timePlay = 5;   // round length and scale of the bar; raised when added time exceeds it
    engine::Ref<engine::Image> load;      // the time bar; fillAmount is the share of time left
    engine::Ref<engine::Label> timeText;  // the seconds left
    // "+N s" beside the clock for a while after seconds are added, so that a long path's seconds are read
    // even when the combo's shout takes the place where they also pop up; may be unset.
    engine::Ref<engine::Label> addedText;
    static constexpr float AddedShownSeconds = 2.5f;
    float timeOver = 0;     // seconds left
    float time = 0;         // all seconds granted so far: timePlay plus every added amount
    bool viewItem = false;  // the equipped item has been unlocked
    // A profile's first round: the clock stands at its full time until the first clear (or the lesson's
    // Skip) lets it go, so the lesson costs a newcomer no seconds.
    bool waitsForFirstClear = false;
    static inline engine::Slot<LoadTime> instance;

    // Adds whole seconds to the round (long paths, avatar powers).
    void AddTime(int addTime);

    void Awake() override;
    void Update() override;

private:
    void Tick();

    float addedLeft_ = 0;  // game seconds the added seconds stay shown
};

}  // namespace tumbleton
