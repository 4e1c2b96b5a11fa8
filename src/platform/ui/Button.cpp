#include "platform/ui/Button.h"

namespace engine {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    // Copy: a binding may add bindings or destroy this button (a popup closing itself).
    auto bindings = onClick;
    Ref<Button> self(this);
    for (auto& fn : bindings) {
        if (fn) fn();
        if (!self) return;
    }
}

}  // namespace engine
