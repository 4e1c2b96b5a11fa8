#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/device/Accessibility.h"

namespace engine {

void ParticleEmitter::Play() {
    playing_ = true;
    carry_ = 0;
    hasLast_ = false;
}

void ParticleEmitter::Stop() {
    playing_ = false;
}

float ParticleEmitter::NextUnit() {
    // A little generator of its own: the trail's sparkle must never take draws from the game's shared
    // random sequence, or the same seed and input would play a different game with the trail on.
    noise_ = noise_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(noise_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (!playing_ || (decorative && Accessibility::reducedMotion())) return;
    const Vector3 at = gameObject().position();
    const Vector3 from = hasLast_ ? last_ : at;
    last_ = at;
    hasLast_ = true;
    // A fast finger moves far in one frame: spread the frame's particles along the way it went, and give
    // a long stroke at least one particle per start size, so the trail stays a line and not a row of dots.
    const float travelled = (at - from).Length();
    carry_ += ratePerSecond * dt;
    const int byDistance = startSize > 0 ? static_cast<int>(travelled / startSize) : 0;
    const int count = std::max(static_cast<int>(carry_), byDistance);
    carry_ -= static_cast<int>(carry_);
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 1.f : static_cast<float>(i + 1) / count;
        const Vector3 p = from + (at - from) * t;
        const float angle = NextUnit() * 2 * std::numbers::pi_v<float>;
        particles_.push_back({p, {std::cos(angle) * speed, std::sin(angle) * speed}, 0});
    }
}

float ParticleEmitter::AgeFraction(const Particle& p) const {
    return lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
}

}  // namespace engine
