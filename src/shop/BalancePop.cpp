/*
 * Animates a changed figure from one clock, age_: Play sets it to zero, Update advances it, and
 * Pose derives scale, height and fade from it. Start must run before Play, as it records the
 * label's resting height.
 */
#include "shop/BalancePop.h"

#include <algorithm>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace tumbleton {

namespace {
constexpr float SwellSeconds = 0.35f;
constexpr float Swell = 0.35f;  // the figure's extra scale at the start
constexpr float Rise = 46;      // canvas units the change label climbs
const engine::Color Gain = engine::Color::Hex(0x2f9e44);
const engine::Color Loss = engine::Color::Hex(0xd6453d);
}  // namespace

void BalancePop::Start() {
    if (change) {
        changeY_ = change->gameObject().localPosition.y;
        change->gameObject().SetActive(false);
    }
}

void BalancePop::Play(int amount) {
    age_ = 0;
    if (change) {
        change->SetText((amount > 0 ? "+" : "") + std::to_string(amount));
        change->color = amount > 0 ? Gain : Loss;
        change->gameObject().SetActive(true);
    }
    Pose();
}

void BalancePop::Update() {
    if (!playing()) return;
    // Clamping makes the last step land exactly on Seconds, so Pose sees playing() turn false and
    // hides the label.
    age_ = std::min(Seconds, age_ + engine::Time::unscaledDeltaTime);
    Pose();
}

void BalancePop::Pose() {
    if (figure) {
        const float t = std::min(1.f, age_ / SwellSeconds);
        // Eases out: 1.35 at the start, 1.0875 after 0.175 s, then 1 from 0.35 s on.
        const float s = 1 + Swell * (1 - t) * (1 - t);
        figure->localScale = {s, s, 1};
    }
    if (!change) return;
    const float t = age_ / Seconds;
    change->gameObject().localPosition.y = changeY_ - Rise * t;
    change->color.a = 1 - t * t;
    if (!playing()) change->gameObject().SetActive(false);
}

}  // namespace tumbleton
