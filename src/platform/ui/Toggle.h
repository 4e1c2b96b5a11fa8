#pragma once
// Toggle: an on/off switch; a tap flips isOn and calls the bindings with the new value.

#include <functional>
#include <vector>

#include "platform/ui/UiElement.h"

namespace engine {

class Toggle final : public UiElement {
public:
    Toggle() { raycastTarget = true; }
    bool interactable = true;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return on_; }
    void SetIsOn(bool on);               // calls the bindings when the value changes
    void SetIsOnWithoutNotify(bool on);  // for filling a screen from stored settings
    void Click();

private:
    bool on_ = false;
};

}  // namespace engine
