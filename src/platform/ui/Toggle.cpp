/*
 * Holds a switch's value and updates its graphic before the bindings run.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/SceneObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    // Also ends the recursion when a binding sets the same value again.
    if (on_ == on) return;
    on_ = on;
    ShowGraphic();
    auto bindings = onValueChanged;
    for (auto& fn : bindings)
        if (fn) fn(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (graphic) graphic->SetActive(on_);
}

void Toggle::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    SetIsOn(!on_);
}

}  // namespace engine
