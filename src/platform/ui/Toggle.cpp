#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    auto bindings = onValueChanged;
    for (auto& fn : bindings)
        if (fn) fn(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
}

void Toggle::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    SetIsOn(!on_);
}

}  // namespace engine
