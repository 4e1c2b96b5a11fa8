#pragma once
// Toggle: an on/off switch; a tap flips isOn and calls the bindings with the new value. Its `graphic`
// (the lit side of a switch, the marked look of a tab) is shown exactly while it is on, however the
// value was set.

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/UiElement.h"

namespace engine {

class Toggle final : public UiElement {
public:
    Toggle() { raycastTarget = true; }
    bool interactable = true;
    std::vector<std::function<void(bool)>> onValueChanged;
    Ref<SceneObject> graphic;

    bool isOn() const { return on_; }
    void SetIsOn(bool on);               // calls the bindings when the value changes
    void SetIsOnWithoutNotify(bool on);  // for filling a screen from stored settings
    void Click();

private:
    void ShowGraphic() const;
    bool on_ = false;
};

}  // namespace engine
