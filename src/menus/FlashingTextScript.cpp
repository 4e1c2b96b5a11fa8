#include "menus/FlashingTextScript.h"

#include "platform/ui/Label.h"

namespace tumbleton {

namespace {
constexpr float HalfPeriod = 0.5f;  // seconds on, then the same off
}

void FlashingTextScript::Start() {
    flashingText = GetComponent<engine::Label>();
    // Start runs once per component, so the routine is never started a second time after a switch-off.
    StartRoutine(Flash());
}

engine::Routine FlashingTextScript::Flash() {
    for (;;) {
        if (flashingText) flashingText->SetText("");
        co_await engine::WaitForSeconds(HalfPeriod);
        if (flashingText) flashingText->SetText("Tab to continue!!");
        co_await engine::WaitForSeconds(HalfPeriod);
    }
}

}  // namespace tumbleton
