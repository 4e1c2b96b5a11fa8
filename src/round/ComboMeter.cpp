#include "round/ComboMeter.h"

#include <algorithm>
#include <string>

#include "art/Palette.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "round/ComboManager.h"

namespace tumbleton {

void ComboMeter::Update() {
    const ComboManager* combo = ComboManager::instance.Get();
    // A run goes on while its window is open: from the first clear until the window lapses.
    const bool running = combo && combo->combo > 1 && combo->startTime <= ComboManager::timeCombo;
    if (body && body->activeSelf() != running) body->SetActive(running);
    if (!running) return;
    const int times = combo->GetCombo();
    if (multiplier) {
        multiplier->SetText("×" + std::to_string(times));
        multiplier->color = times > 1 ? Palette::AccentGold : engine::Color::White();
    }
    if (window) window->fillAmount = std::clamp(1 - combo->startTime / ComboManager::timeCombo, 0.f, 1.f);
}

}  // namespace tumbleton
