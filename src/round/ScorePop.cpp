/*
 * Floats a short "+N" text up from a point and fades it out, using a fixed set of labels in
 * rotation. Show claims the next slot and stores its starting point and age in rising_, whose
 * indices match those of labels; Update ages the active labels and hides each one when its time is
 * up.
 */
#include "round/ScorePop.h"

#include <algorithm>
#include <string>

#include "art/Palette.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "round/BonusText.h"
#include "round/ComboManager.h"

namespace tumbleton {

void ScorePop::Show(int points, engine::Vector3 at, bool big) {
    if (points <= 0 || labels.empty()) return;
    rising_.resize(labels.size());
    // With three labels the slots run 0, 1, 2, 0. A pop still rising in a reused slot is cut short
    // and starts afresh.
    const size_t slot = next_++ % labels.size();
    engine::Label* label = labels[slot].Get();
    if (!label) return;
    // Zero means no limit; clamping with it would pin each pop to x = 0.
    if (keepWithinX > 0) at.x = std::clamp(at.x, -keepWithinX, keepWithinX);
    const BonusText* message = ComboManager::instance ? ComboManager::instance->bonusText.Get() : nullptr;
    const bool messageShown = message && message->gameObject().activeSelf();
    rising_[slot] = {{at.x, at.y + (messageShown ? StartBelowMessage : StartAbove), at.z}, 0};
    label->SetText("+" + std::to_string(points));
    label->fontSize = big ? BigSize : PlainSize;
    // The whole colour is replaced, alpha included, because the slot's previous fade left its
    // alpha low.
    label->color = big ? Palette::AccentGold : engine::Color::White();
    label->gameObject().SetPosition(rising_[slot].from);
    label->gameObject().SetActive(true);
}

void ScorePop::Update() {
    const float dt = engine::Time::deltaTime;
    for (size_t i = 0; i < labels.size() && i < rising_.size(); ++i) {
        engine::Label* label = labels[i].Get();
        if (!label || !label->gameObject().activeSelf()) continue;
        Rising& r = rising_[i];
        r.age += dt;
        if (r.age >= Seconds) {
            label->gameObject().SetActive(false);
            continue;
        }
        const float t = r.age / Seconds;
        // The height is worked out from the start point, so frame steps add up no error. At age
        // 0.675, t is 0.75: the label stands 0.675 units up with alpha 0.5.
        label->gameObject().SetPosition({r.from.x, r.from.y + Rise * t, r.from.z});
        // Fully seen for the first half, then fading.
        label->color.a = t < 0.5f ? 1.f : 1.f - (t - 0.5f) * 2;
    }
}

std::vector<std::string> ScorePop::Shown() const {
    std::vector<std::string> texts;
    for (const auto& label : labels)
        if (label && label->gameObject().activeSelf()) texts.push_back(label->text());
    return texts;
}

}  // namespace tumbleton
