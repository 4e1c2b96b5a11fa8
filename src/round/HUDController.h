#pragma once
// HUDController: the heads-up display across the top: the round's avatar, a score that climbs 500
// points per frame toward the true score, and from 50 s before the end the equipped item's panel.

#include "platform/core/Component.h"
#include "platform/core/Slot.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace tumbleton {

class HUDController final : public engine::Component {
public:
    static inline engine::Slot<HUDController> instance;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Image> item;
    engine::Ref<engine::Label> itemDescription;
    engine::Ref<engine::SceneObject> itemPopup;  // holds `item` and `itemDescription`
    engine::Ref<engine::Label> score;
    size_t descriptionLineLength = 0;  // the item description is wrapped to lines this long; 0: as it is

    // Run once at start, after the state machine has looked up the round's avatar and item.
    void LoadAvatar();
    void StartCountScore();
    // Shows the item panel for the round's item, or hides it when the round has none or the default
    // basket (which does nothing). Called by the clock at 50 s left.
    void LoadItem();
    // The score the counter shows now.
    int displayedScore() const { return currentScore; }

    void Start() override;
    void Update() override;

private:
    void ShowScore();

    int currentScore = 0;
};

}  // namespace tumbleton
