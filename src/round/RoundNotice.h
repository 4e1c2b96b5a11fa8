#pragma once
// RoundNotice: a banner across the board for what the round tells the player in passing ("No moves —
// shuffling!"). Show pops up the banner (the child `banner`) and replays the object's clip, which ends
// with the event "HideNotice". A new notice replaces the one on show. It takes no touch, so play goes on
// under it. The component's own object stays active, so its slot is filled from the scene's start.
//
//   if (RoundNotice::instance) RoundNotice::instance->Show("No moves — shuffling!");

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class RoundNotice final : public engine::Component {
public:
    static inline engine::Slot<RoundNotice> instance;
    engine::Ref<engine::SceneObject> banner;  // shown while a notice is on
    engine::Ref<engine::Label> text;

    // Shows the banner with `message`, from the start of its clip.
    void Show(const std::string& message);
    // Hides the banner; bound as the animation event "HideNotice".
    void Hide();
    // The message on show, or empty while the banner is hidden.
    std::string Shown() const;

    void Awake() override;
};

}  // namespace tumbleton
